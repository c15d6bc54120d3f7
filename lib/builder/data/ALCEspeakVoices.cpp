/*
 * Keeps voices in a vector and searches it from the front by exact code. Pointers and references
 * handed out point into that vector, so adding a voice or sorting can make them dangle or show
 * another voice.
 */
#include "builder/data/ALCEspeakVoices.h"

#include "common/utils/TextCompare.h"

#include <algorithm>

ALCEspeakVoice& ALCEspeakVoices::add(std::string name, std::string code) {
    return mVoices.emplace_back(std::move(name), std::move(code));
}

void ALCEspeakVoices::addIfNotAlready(const ALCEspeakVoice& voice) {
    if (getFromCode(voice.getCode()) == nullptr) {
        mVoices.push_back(voice);
    }
}

const ALCEspeakVoice* ALCEspeakVoices::getFromCode(std::string_view code) const {
    const auto found =
        std::find_if(mVoices.begin(), mVoices.end(), [code](const ALCEspeakVoice& v) { return v.getCode() == code; });
    return found != mVoices.end() ? &*found : nullptr;
}

void ALCEspeakVoices::sort() {
    std::stable_sort(mVoices.begin(), mVoices.end(), [](const ALCEspeakVoice& a, const ALCEspeakVoice& b) {
        const bool aDefault = a.getName() == "default";
        const bool bDefault = b.getName() == "default";
        // Two voices named "default" compare as equal (false both ways), which the sort needs for
        // a valid order. This test minds case, unlike the name comparison below.
        if (aDefault || bDefault) {
            return aDefault && !bDefault;
        }
        return vellumry::compareIgnoreCase(a.getName(), b.getName()) < 0;
    });
}
