#include "common/writingsystem/ALCWritingSystems.h"

#include <algorithm>
#include <utility>

#include "common/langcodes/ALCLangCodes.h"
#include "common/utils/ALCStringUtils.h"

ALCWritingSystem* ALCWritingSystems::add(std::unique_ptr<ALCWritingSystem> writingSystem) {
    return add(mWritingSystems.size(), std::move(writingSystem));
}

ALCWritingSystem* ALCWritingSystems::add(std::size_t index, std::unique_ptr<ALCWritingSystem> writingSystem) {
    ALCWritingSystem* added = mWritingSystems.insert(index, std::move(writingSystem));
    if (added != nullptr) {
        mLookup[added->getCode()] = added;
    }
    return added;
}

void ALCWritingSystems::removeWritingSystem(std::string_view code) {
    const auto found = mLookup.find(code);
    if (found == mLookup.end()) {
        return;
    }
    mWritingSystems.remove(found->second);
    mLookup.erase(found);
    resetFirstWritingSystems();
}

void ALCWritingSystems::clear() {
    mWritingSystems.clear();
    mLookup.clear();
    resetFirstWritingSystems();
}

ALCWritingSystem* ALCWritingSystems::lookUp(std::string_view code) const {
    if (ALCStringUtils::isBlank(code)) {
        return nullptr;
    }
    const auto found = mLookup.find(code);
    return found != mLookup.end() ? found->second : nullptr;
}

ALCWritingSystem* ALCWritingSystems::getWritingSystem(std::string_view code) {
    return lookUp(code);
}

const ALCWritingSystem* ALCWritingSystems::getWritingSystem(std::string_view code) const {
    return lookUp(code);
}

ALCWritingSystem* ALCWritingSystems::firstOfType(ALCWritingSystemType type) const {
    return const_cast<ALCWritingSystem*>(
        mWritingSystems.findFirst([type](const ALCWritingSystem& ws) { return ws.getTypes().contains(type); }));
}

ALCWritingSystem* ALCWritingSystems::rememberFirstOfType(ALCWritingSystemType type, ALCWritingSystem*& remembered) {
    if (remembered == nullptr) {
        // Not remembering a miss: the next call searches again.
        remembered = firstOfType(type);
    }
    return remembered;
}

ALCWritingSystem* ALCWritingSystems::getFirstVernacularWritingSystem() {
    return rememberFirstOfType(ALCWritingSystemType::VERNACULAR, mFirstVernacularWritingSystem);
}

const ALCWritingSystem* ALCWritingSystems::getFirstVernacularWritingSystem() const {
    return mFirstVernacularWritingSystem != nullptr ? mFirstVernacularWritingSystem
                                                    : firstOfType(ALCWritingSystemType::VERNACULAR);
}

ALCWritingSystem* ALCWritingSystems::getFirstGlossWritingSystem() {
    return rememberFirstOfType(ALCWritingSystemType::GLOSS, mFirstGlossWritingSystem);
}

const ALCWritingSystem* ALCWritingSystems::getFirstGlossWritingSystem() const {
    return mFirstGlossWritingSystem != nullptr ? mFirstGlossWritingSystem : firstOfType(ALCWritingSystemType::GLOSS);
}

ALCWritingSystem* ALCWritingSystems::getFirstNonVernacularWritingSystem() {
    return mWritingSystems.findFirst([](const ALCWritingSystem& ws) { return !ws.isVernacular(); });
}

const ALCWritingSystem* ALCWritingSystems::getFirstNonVernacularWritingSystem() const {
    return mWritingSystems.findFirst([](const ALCWritingSystem& ws) { return !ws.isVernacular(); });
}

void ALCWritingSystems::resetFirstWritingSystems() {
    mFirstVernacularWritingSystem = nullptr;
    mFirstGlossWritingSystem = nullptr;
}

void ALCWritingSystems::assignDefaultNamesIfBlank(const ALCLangCodes& langCodes) {
    for (ALCWritingSystem& ws : mWritingSystems) {
        if (ALCStringUtils::isNotBlank(ws.getNames().getFirstText())) {
            continue;
        }
        std::string name = langCodes.getLangNameFromCode(ws.getCode());
        if (ALCStringUtils::isBlank(name)) {
            continue;
        }
        if (ws.getCode().find("-fonipa") != std::string::npos) {
            name += " IPA";
        }
        ws.getNames().add(ALCTranslations::DEFAULT, name);
    }
}

void ALCWritingSystems::reorder(std::size_t from, std::size_t to) {
    if (from >= mWritingSystems.size() || to > mWritingSystems.size()) {
        return;
    }
    // `to` counts in the list as it was before the move.
    const std::size_t target = from < to ? to - 1 : to;
    mWritingSystems.move(from, target);
    // The moved writing system is looked up under its code again.
    ALCWritingSystem* moved = mWritingSystems.get(target);
    mLookup[moved->getCode()] = moved;
    resetFirstWritingSystems();
}

int ALCWritingSystems::getEnabledCount() const {
    return static_cast<int>(
        std::count_if(begin(), end(), [](const ALCWritingSystem& ws) { return ws.isEnabled(); }));
}
