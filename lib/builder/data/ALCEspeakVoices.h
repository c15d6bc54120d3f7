#pragma once

#include "builder/data/ALCEspeakVoice.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A list of eSpeak voices.
class ALCEspeakVoices {
public:
    ALCEspeakVoices() = default;

    ALCEspeakVoice& add(std::string name, std::string code);
    // Appends the voice unless a voice of the same code (exactly) is there.
    void addIfNotAlready(const ALCEspeakVoice& voice);
    // The first voice of exactly that code; nullptr when none.
    const ALCEspeakVoice* getFromCode(std::string_view code) const;
    // Stable: "default" first, then by name ignoring case.
    void sort();

    std::size_t size() const { return mVoices.size(); }
    bool empty() const { return mVoices.empty(); }
    const ALCEspeakVoice& operator[](std::size_t index) const { return mVoices[index]; }
    auto begin() const { return mVoices.begin(); }
    auto end() const { return mVoices.end(); }

private:
    std::vector<ALCEspeakVoice> mVoices;
};
