#pragma once

#include "common/utils/Result.h"
#include "platform/scripture/ReaderDataFile.h"
#include "scripture/annotations/ALSAnnotationSortOrder.h"
#include "scripture/annotations/ALSAnnotationType.h"
#include "scripture/annotations/ALSAnnotations.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AICFileManagerIOS;
class ALSAnnotationsDisplayWriter;
class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;
class ALSChapter;

// Keeps each chapter's annotations in a file of its own ("a-C01-GEN-007.xml")
// in the annotations folder that the application hands over, and makes the
// texts for sharing annotations.
//
// A chapter with annotations has its file written whole, by replacement; a
// chapter without any has its file deleted. A damaged file is reported when
// read and kept beside itself before a save or a deletion would replace it;
// so is a file that could not be read when its chapter was loaded, even when
// it reads well by the time of the save (it was missing from the chapter).
// Collection and book ids that would lead out of the folder are refused.
//
// A chapter whose save failed keeps its annotations in memory, as the text
// its file is to hold: loading its book again (also into new chapters, the
// book read anew) gives it that text rather than the older file, and every
// later save (of any chapter) tries to write it again until it is written.
class AISAnnotationsManagerIOS {
public:
    using FileState = vellumry::readerdata::FileState;

    AISAnnotationsManagerIOS(ALSAppLibrary& library, AICFileManagerIOS& fileManager, std::string_view assetsPath,
                             std::string_view supportDirectoryPath);

    AICFileManagerIOS& getFileManager() const { return *mFileManager; }
    const std::string& getAssetsPath() const { return mAssetsPath; }
    void setAssetsPath(std::string_view assetsPath) { mAssetsPath = assetsPath; }
    void setSupportDirectoryPath(std::string_view path) { mSupportDirectoryPath = path; }

    // --- Files ---------------------------------------------------------------------
    // When the chapter has a file, its annotations (as far as they could be
    // read) replace the chapter's; without a file the chapter keeps its own.
    // A chapter with changes not saved yet (UNSAVED) gets them back.
    FileState loadAnnotationsForChapter(const ALSBookCollection& bookCollection, const ALSBook& book,
                                        ALSChapter& chapter);
    // Adds the file's annotations to the list.
    FileState readAnnotationsFromFile(ALSAnnotations& annotations, std::string_view path);
    // The annotations of every annotation file of the folder (names ending
    // in ".xml"), in the order the folder lists them; empty without a folder.
    // A chapter whose changes are not saved yet counts with what it holds,
    // in place of its file (after the files when it has none).
    ALSAnnotations loadAllAnnotations();
    // The annotations of every annotation file as it is stored: changes
    // that are not saved yet are left out. With `changesWaiting`, each
    // stored annotation that its chapter's waiting changes no longer hold as
    // it is (removed or changed in memory) is entered there. With
    // `additionsWaiting`, the annotations that only the waiting changes hold
    // (added, or as changed) follow the stored ones, each entered there.
    ALSAnnotations loadStoredAnnotations(std::set<const ALSAnnotation*>* changesWaiting = nullptr,
                                         std::set<const ALSAnnotation*>* additionsWaiting = nullptr);
    // The section ids (verses) of the chapter whose annotations differ
    // between its file and its changes not saved yet: an annotation added,
    // removed or changed on each. None while nothing of the chapter waits.
    std::set<std::string> sectionsWaiting(const ALSBookCollection& bookCollection, const ALSBook& book,
                                          const ALSChapter& chapter);
    // True while the chapter holds changes that could not be saved yet.
    bool chapterWaits(const ALSBookCollection& bookCollection, const ALSBook& book, const ALSChapter& chapter) const;
    // Writes the chapter's file, or deletes it when the chapter has no
    // annotations left; answers how that went. Then tries again the chapters
    // whose saves failed before.
    vellumry::Result saveAnnotationsForChapter(const ALSBookCollection& bookCollection, const ALSBook& book,
                                               ALSChapter& chapter);
    // Tries again the chapters whose saves failed; the first failure, or
    // success when every one is written (or none waits).
    vellumry::Result saveUnsavedChapters();
    // How many chapters hold changes that could not be saved yet.
    std::size_t unsavedChapterCount() const { return mUnsaved.size(); }
    // While a reason is set, no file is written or deleted: every save fails
    // with that reason and its chapter keeps its changes as after any failed
    // save (another program writes the folder).
    void setWritesRefused(std::optional<std::string> reason) { mWritesRefused = std::move(reason); }

    const std::string& getAnnotationsFolder() const { return mSupportDirectoryPath; }
    // None (with a log line) when the ids would make a name outside the folder.
    std::optional<std::string> getAnnotationsFilenameWithPath(const ALSBookCollection& bookCollection,
                                                              const ALSBook& book, const ALSChapter& chapter) const;
    // The plain files of the folder; none when it is no folder.
    std::optional<std::vector<std::string>> getAnnotationFilenames() const;

    // --- Sharing ----------------------------------------------------------------------
    // The app name, "Version 1.0", then for each annotation an empty line and
    // its lines; every line ends with a line feed.
    std::string getAnnotationStrings(const ALSAnnotations& annotations, ALSAnnotationsDisplayWriter& writer) const;
    std::string getAnnotationText(const ALSAnnotation& annotation, ALSAnnotationsDisplayWriter& writer) const;

    // --- Lookups ------------------------------------------------------------------------
    static std::optional<ALSAnnotationType> getType(std::string_view name) {
        return ALSAnnotationType::fromString(name);
    }
    static std::optional<ALSAnnotationSortOrder> getSortOrder(std::string_view name) {
        return ALSAnnotationSortOrder::fromString(name);
    }
    // Removes that very annotation from the list; returns the list.
    static ALSAnnotations& removeAnnotation(const ALSAnnotation& annotation, ALSAnnotations& annotations);
    // The position in `second` of the very annotation that comes first in
    // `first`; -1 when it is not there or `first` is empty.
    static int32_t getAnnotationIndex(const ALSAnnotations& first, const ALSAnnotations& second);

private:
    // What a chapter's file is to hold: its annotations as the file's text,
    // or none when the file is to go (the chapter has none left).
    using FileContent = std::optional<std::string>;
    // Writes the file (or deletes it) at that path.
    vellumry::Result writeFile(const std::string& path, const FileContent& content);
    static void readUnsaved(ALSAnnotations& annotations, const FileContent& content);

    ALSAppLibrary* mLibrary;
    AICFileManagerIOS* mFileManager;
    std::string mAssetsPath;
    std::string mSupportDirectoryPath;
    // Files that could not be read whole when their chapters were loaded.
    std::set<std::string> mUnreadAtLoad;
    // Chapters whose last save failed, by file path.
    std::map<std::string, FileContent> mUnsaved;
    std::optional<std::string> mWritesRefused;
};
