/*
 * Manages an app's list of audio sources: makes their ids, looks them up and tracks the default
 * one. New ids are worked out from the list as it stands, by counting the sources of a type. The
 * default is a flag on the source itself, so changing it means visiting the whole list, and
 * looking it up takes the first flagged source.
 */
#include "common/config/ALCAudioSources.h"

#include "common/utils/ALCStringUtils.h"

#include <utility>

ALCAudioSource& ALCAudioSources::add(std::string_view id) {
    return mSources.emplace(id);
}

ALCAudioSource& ALCAudioSources::add(ALCAudioSourceType type) {
    // The id is made before the source joins the list. The source starts as NONE, so without the
    // setType below it would not be counted and the next call would make the same id.
    ALCAudioSource& source = mSources.emplace(getNextIdForType(type));
    source.setType(type);
    return source;
}

std::string ALCAudioSources::getNextIdForType(ALCAudioSourceType type) const {
    return std::string(type.getPrefix()) + std::to_string(typeUsedCount(type) + 1);
}

std::string ALCAudioSources::getIdForType(ALCAudioSourceType type) const {
    // With two DOWNLOAD sources this gives "d2", where getNextIdForType gives "d3".
    return std::string(type.getPrefix()) + std::to_string(typeUsedCount(type));
}

int ALCAudioSources::typeUsedCount(ALCAudioSourceType type) const {
    int count = 0;
    for (const ALCAudioSource& source : mSources) {
        if (source.getType() == type) {
            ++count;
        }
    }
    return count;
}

ALCAudioSource* ALCAudioSources::getFromId(std::string_view id) {
    // The search is written once, in the const overload. Casting const away is allowed because
    // this object is not const here.
    return const_cast<ALCAudioSource*>(std::as_const(*this).getFromId(id));
}

const ALCAudioSource* ALCAudioSources::getFromId(std::string_view id) const {
    if (ALCStringUtils::isBlank(id)) {
        return nullptr;
    }
    return mSources.findFirst([id](const ALCAudioSource& source) { return source.getId() == id; });
}

std::string ALCAudioSources::getFirstId() const {
    return empty() ? std::string() : get(0)->getId();
}

std::string ALCAudioSources::getNameFromId(std::string_view id) const {
    const ALCAudioSource* source = getFromId(id);
    return source != nullptr ? source->getName() : std::string();
}

std::string ALCAudioSources::getDefaultId() const {
    const ALCAudioSource* source = getDefault();
    return source != nullptr ? source->getId() : getFirstId();
}

ALCAudioSource* ALCAudioSources::getDefault() {
    return const_cast<ALCAudioSource*>(std::as_const(*this).getDefault());
}

const ALCAudioSource* ALCAudioSources::getDefault() const {
    return mSources.findFirst([](const ALCAudioSource& source) { return source.isDefault(); });
}

void ALCAudioSources::changeDefault(ALCAudioSource& source) {
    // Clearing comes first because the source is normally in this list; the other way round its
    // new flag would be wiped.
    for (ALCAudioSource& each : mSources) {
        each.setDefault(false);
    }
    source.setDefault(true);
}

void ALCAudioSources::setFirstSourceToDefaultIfNoDefault() {
    // An empty list has no first source to make the default.
    if (!empty() && getDefault() == nullptr) {
        get(0)->setDefault(true);
    }
}

void ALCAudioSources::ensureAtLeastOneAudioSource() {
    // A list that has sources but no default is left alone; setFirstSourceToDefaultIfNoDefault
    // handles that case.
    if (empty()) {
        ALCAudioSource& source = add(ALCAudioSourceType::ASSETS);
        source.setName("Source 1");
        changeDefault(source);
    }
}

bool ALCAudioSources::hasAudioSourceWithDownload() const {
    for (const ALCAudioSource& source : mSources) {
        if (source.getType().canDownload()) {
            return true;
        }
    }
    return false;
}
