/*
 * Answers questions about one named file: its kind follows from the file name alone, while blank
 * contents or a blank index count as missing.
 */
#include "common/config/ALCFileInfo.h"

#include "common/utils/ALCStringUtils.h"

bool ALCFileInfo::hasContents() const {
    return ALCStringUtils::isNotBlank(mContents);
}

ALCFileType ALCFileInfo::getFileType() const {
    return ALCFileType::getFromFileExt(mFilename.value_or(""));
}

bool ALCFileInfo::isAudio() const {
    return ALCFileType::isAudio(getFileType());
}

bool ALCFileInfo::isImage() const {
    return ALCFileType::isImage(getFileType());
}

bool ALCFileInfo::hasIndex() const {
    return ALCStringUtils::isNotBlank(mIndex);
}
