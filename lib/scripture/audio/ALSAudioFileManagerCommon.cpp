#include "scripture/audio/ALSAudioFileManagerCommon.h"

#include "common/ALCFileManagerCommon.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/ALCFileUtilsCommon.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSAudioTimingParser.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

namespace {

constexpr std::string_view kRefusedName = "Refused timing file name outside the assets folder: ";
constexpr std::string_view kTimingFileExtension = ".txt";

// Sources whose files lie outside the assets folder.
bool isOutsideAssets(ALCAudioSourceType type) {
    return type == ALCAudioSourceType::FOLDER || type == ALCAudioSourceType::DOWNLOAD ||
           type == ALCAudioSourceType::FCBH;
}

} // namespace

ALSAudioFileManagerCommon::ALSAudioFileManagerCommon(ALSAppLibrary* library, const ALCFileManagerCommon* fileManager)
    : mLibrary(library), mFileManager(fileManager) {}

ALSConfig* ALSAudioFileManagerCommon::getConfig() const {
    return mLibrary != nullptr ? &mLibrary->getConfig() : nullptr;
}

void ALSAudioFileManagerCommon::loadAudioTimingsForChapter(ALSBook* book, ALSChapter* chapter) {
    if (book == nullptr || chapter == nullptr) {
        return;
    }
    const ALSAudioInfo* audioInfo = book->getAudioInfoForAudioFileAndTimings(chapter);
    if (audioInfo != nullptr && audioInfo->hasTimingFilename() && !audioInfo->hasTimings()) {
        loadTimingsFile(*book, chapter);
    }
}

void ALSAudioFileManagerCommon::loadTimingsFile(ALSBook& book, ALSChapter* chapter) {
    ALSAudioInfo* audioInfo = book.getAudioInfoForAudioFileAndTimings(chapter);
    if (audioInfo == nullptr || audioInfo->hasTimings()) {
        return;
    }
    std::string name = audioInfo->getTimingFilename();
    if (ALCStringUtils::isBlank(name) && audioInfo->hasAudioFilename()) {
        name = findTimingFileBesideAudio(book, *audioInfo);
    }
    if (ALCStringUtils::isBlank(name)) {
        return;
    }
    static const std::vector<std::string> kNoVerses;
    const std::vector<std::string>& verseNumbers = chapter != nullptr ? chapter->getVerseNumbers() : kNoVerses;
    if (audioInfo->getTimingSourceType() == ALCAudioSourceType::FOLDER) {
        loadTimingsFromExternalFile(name, *audioInfo, verseNumbers);
    } else {
        loadTimingsFromAssetsFile(*audioInfo, verseNumbers);
    }
}

std::string ALSAudioFileManagerCommon::findTimingFileBesideAudio(const ALSBook& book, ALSAudioInfo& audioInfo) const {
    if (mLibrary == nullptr || !audioInfo.hasAudioFile()) {
        return {};
    }
    const ALCAudioFileInfo& audioFile = audioInfo.getAudioFile();
    const ALCAudioSource* source = mLibrary->getAudioSource(&audioFile);
    if (source == nullptr || !isOutsideAssets(source->getType())) {
        return {};
    }
    // A bare name: the platform joins it to the folder of the audio.
    const std::string base = ALCStringUtils::filenameWithoutPathAndExt(audioFile.getFilename().value_or(""));
    if (ALCStringUtils::isBlank(base)) {
        return {};
    }
    const std::optional<std::string> candidate =
        getAudioFilenameFromExternalStorage(book, *source, base + std::string(kTimingFileExtension));
    if (!candidate || !ALCFileUtilsCommon::fileExists(*candidate)) {
        return {};
    }
    audioInfo.setTimingFilename(*candidate);
    audioInfo.setTimingSourceType(ALCAudioSourceType::FOLDER);
    return *candidate;
}

bool ALSAudioFileManagerCommon::loadTimingsFromExternalFile(std::string_view path, ALSAudioInfo& audioInfo,
                                                            const std::vector<std::string>& verseNumbers) {
    return readLines(ALCFileManagerCommon::loadExternalPlainOrCompressedFileToStringList(path), audioInfo,
                     verseNumbers);
}

bool ALSAudioFileManagerCommon::loadTimingsFromAssetsFile(ALSAudioInfo& audioInfo,
                                                          const std::vector<std::string>& verseNumbers) {
    const std::string& name = audioInfo.getTimingFilename();
    if (!vellumry::isContainedName(name)) {
        vellumry::log::write(std::string(kRefusedName) + name);
        return false;
    }
    if (mFileManager == nullptr) {
        return false;
    }
    return readLines(mFileManager->loadStringsFromPlainOrCompressedFile(getAudioFilename(name)), audioInfo,
                     verseNumbers);
}

bool ALSAudioFileManagerCommon::readLines(const std::optional<std::vector<std::string>>& lines,
                                          ALSAudioInfo& audioInfo, const std::vector<std::string>& verseNumbers) {
    if (!lines) {
        return false;
    }
    ALSAudioTimingParser().loadTimingsFromStringList(*lines, audioInfo, verseNumbers);
    return true;
}
