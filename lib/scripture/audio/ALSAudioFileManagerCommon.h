#pragma once

#include "scripture/audio/ALSAudioDownloadItems.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAudioSource;
class ALCFileManagerCommon;
class ALSAppLibrary;
class ALSAudioInfo;
class ALSBook;
class ALSChapter;
class ALSConfig;

// Loads the timings of a chapter's audio when its page is prepared: from the
// timing file that the app definition names in the assets folder, or, for
// audio kept outside the assets (downloaded files), from a ".txt" file of the
// same name beside the audio file when the platform keeps one. Timing files
// may be plain or gzip-compressed; their first bytes tell which. Also keeps
// the queue of audio files to download, first in, first out.
//
// The platform supplies where files lie. A missing or unreadable timing file
// leaves the chapter without timings (it plays without highlighting) and is
// tried again at the next request.
class ALSAudioFileManagerCommon {
public:
    // Neither is owned; both outlive the manager.
    ALSAudioFileManagerCommon(ALSAppLibrary* library, const ALCFileManagerCommon* fileManager);
    virtual ~ALSAudioFileManagerCommon() = default;
    ALSAudioFileManagerCommon(const ALSAudioFileManagerCommon&) = delete;
    ALSAudioFileManagerCommon& operator=(const ALSAudioFileManagerCommon&) = delete;

    // The full path of a file of an outside audio source (the folder of
    // downloaded audio); none when the platform keeps no such files.
    virtual std::optional<std::string> getAudioFilenameFromExternalStorage(const ALSBook& book,
                                                                           const ALCAudioSource& audioSource,
                                                                           std::string_view filename) const = 0;
    // The full path of a file of the assets folder.
    virtual std::string getAudioFilename(std::string_view filename) const = 0;

    // Loads the chapter's timings unless they are loaded already; nothing
    // without a book and a chapter.
    void loadAudioTimingsForChapter(ALSBook* book, ALSChapter* chapter);
    // Finds the timing file of the chapter's audio and reads it.
    void loadTimingsFile(ALSBook& book, ALSChapter* chapter);
    // Whether lines could be read; an empty file counts as read.
    bool loadTimingsFromExternalFile(std::string_view path, ALSAudioInfo& audioInfo,
                                     const std::vector<std::string>& verseNumbers);
    // The audio info's timing file from the assets folder. A name that would
    // lead outside the folder is refused with a log line.
    bool loadTimingsFromAssetsFile(ALSAudioInfo& audioInfo, const std::vector<std::string>& verseNumbers);

    const ALCFileManagerCommon* getFileManager() const { return mFileManager; }
    ALSAppLibrary* getLibrary() const { return mLibrary; }
    // None without a library.
    ALSConfig* getConfig() const;

    // --- Download queue --------------------------------------------------------
    const ALSAudioDownloadItems& getAudioDownloadItems() const { return mAudioDownloadItems; }
    bool hasAudioDownloadItems() const { return !mAudioDownloadItems.isEmpty(); }
    // Appends the items at the end, in their order.
    void addAudioDownloadItemsToQueue(const ALSAudioDownloadItems& items) { mAudioDownloadItems.addAll(items); }
    // Takes the first item out of the queue; none when it is empty.
    std::optional<ALSAudioDownloadItem> popNextAudioDownloadItemFromQueue() { return mAudioDownloadItems.removeFirst(); }

protected:
    ALSAppLibrary* mLibrary;
    const ALCFileManagerCommon* mFileManager;

private:
    // The timing file beside the main audio file, for audio kept outside
    // the assets; the empty text when there is none.
    std::string findTimingFileBesideAudio(const ALSBook& book, ALSAudioInfo& audioInfo) const;
    static bool readLines(const std::optional<std::vector<std::string>>& lines, ALSAudioInfo& audioInfo,
                          const std::vector<std::string>& verseNumbers);

    ALSAudioDownloadItems mAudioDownloadItems;
};
