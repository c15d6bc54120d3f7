/*
 * Answers questions about one audio file from its stored fields: which texts are filled in, what
 * kind of source it belongs to, and which recording id its name carries. The has methods test for
 * blank text, while getAudioSourceType tests only for an empty id. Nothing is cached, so each
 * answer follows the latest setter call.
 */
#include "common/config/ALCAudioFileInfo.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Utf8.h"

#include <algorithm>

namespace {

// Recording ids of the outside audio service are ten characters long and end
// in "1DA" or "2DA" (drama or not).
constexpr std::size_t kDamIdLength = 10;

bool endsWithDamMark(std::string_view name) {
    if (name.size() < 3) {
        return false;
    }
    const std::string_view mark = name.substr(name.size() - 3);
    return (mark[0] == '1' || mark[0] == '2') && (mark[1] == 'd' || mark[1] == 'D') &&
           (mark[2] == 'a' || mark[2] == 'A');
}

} // namespace

bool ALCAudioFileInfo::hasId() const {
    return ALCStringUtils::isNotBlank(mId);
}

bool ALCAudioFileInfo::hasAudioSourceId() const {
    return ALCStringUtils::isNotBlank(mAudioSourceId);
}

std::optional<ALCAudioSourceType> ALCAudioFileInfo::getAudioSourceType() const {
    if (mAudioSourceId.empty()) {
        return ALCAudioSourceType::NONE;
    }
    // Cut by code point, so a first character of several bytes stays whole. An id "d2" gives "d",
    // the prefix of DOWNLOAD.
    const std::size_t firstCharacterEnd = vellumry::utf8::offsetOfCodePoint(mAudioSourceId, 1);
    return ALCAudioSourceType::fromString(std::string_view(mAudioSourceId).substr(0, firstCharacterEnd));
}

bool ALCAudioFileInfo::hasFilename() const {
    return ALCStringUtils::isNotBlank(mAudioFilename);
}

bool ALCAudioFileInfo::hasDownloadUrl() const {
    return ALCStringUtils::isNotBlank(mDownloadUrl);
}

void ALCAudioFileInfo::setVolume(int32_t volume) {
    // Only the top is limited: 150 is stored as 100, while -5 stays -5.
    mVolume = std::min(volume, MAX_VOLUME);
}

std::optional<std::string> ALCAudioFileInfo::getDamId() const {
    const std::string name = ALCStringUtils::filenameWithoutPathAndExt(mAudioFilename.value_or(""));
    const std::size_t length = vellumry::utf8::codePointCount(name);
    // The mark's three characters are ASCII, so they are the name's last bytes.
    if (length < kDamIdLength || !endsWithDamMark(name)) {
        return std::nullopt;
    }
    // The length check above keeps this subtraction from wrapping below zero. For "ABCDEFGHN2DA",
    // 12 - 10 = 2 and the id is "CDEFGHN2DA".
    return name.substr(vellumry::utf8::offsetOfCodePoint(name, length - kDamIdLength));
}
