#include "platform/scripture/AISAnnotationsManagerIOS.h"

#include "common/config/ALCCommonStringId.h"
#include "common/utils/ALCFileUtilsCommon.h"
#include "common/utils/ALCStringUtils.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/ReaderDataParsing.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/annotations/ALSAnnotationsParser.h"
#include "scripture/annotations/ALSAnnotationsWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

namespace readerdata = vellumry::readerdata;

namespace {

constexpr std::string_view kAnnotationFileEnd = ".xml";

bool checkAnnotationsText(std::unique_ptr<std::istream> input) {
    return readerdata::isWhole(&ALSAnnotationsParser::setAnnotations, std::move(input));
}

} // namespace

AISAnnotationsManagerIOS::AISAnnotationsManagerIOS(ALSAppLibrary& library, AICFileManagerIOS& fileManager,
                                                   std::string_view assetsPath,
                                                   std::string_view supportDirectoryPath)
    : mLibrary(&library), mFileManager(&fileManager), mAssetsPath(assetsPath),
      mSupportDirectoryPath(supportDirectoryPath) {}

AISAnnotationsManagerIOS::FileState AISAnnotationsManagerIOS::loadAnnotationsForChapter(
    const ALSBookCollection& bookCollection, const ALSBook& book, ALSChapter& chapter) {
    const std::optional<std::string> path = getAnnotationsFilenameWithPath(bookCollection, book, chapter);
    if (!path) {
        return FileState::REFUSED;
    }
    if (const auto unsaved = mUnsaved.find(*path); unsaved != mUnsaved.end()) {
        // What the file is to hold, not what it holds; the chapter may be a
        // new one, its book read again since.
        ALSAnnotations annotations;
        readUnsaved(annotations, unsaved->second);
        chapter.setAnnotations(std::move(annotations));
        return FileState::UNSAVED;
    }
    ALSAnnotations annotations;
    const FileState state = readAnnotationsFromFile(annotations, *path);
    if (state == FileState::READ || state == FileState::DAMAGED) {
        chapter.setAnnotations(std::move(annotations));
    }
    if (state == FileState::DAMAGED) {
        mUnreadAtLoad.insert(*path);
    } else {
        mUnreadAtLoad.erase(*path);
    }
    return state;
}

void AISAnnotationsManagerIOS::readUnsaved(ALSAnnotations& annotations, const FileContent& content) {
    if (content) {
        readerdata::parseInto(annotations, &ALSAnnotationsParser::setAnnotations,
                              std::make_unique<std::istringstream>(*content));
    }
}

AISAnnotationsManagerIOS::FileState AISAnnotationsManagerIOS::readAnnotationsFromFile(ALSAnnotations& annotations,
                                                                                      std::string_view path) {
    return readerdata::read(std::filesystem::path(path), [&annotations](std::unique_ptr<std::istream> input) {
        return readerdata::parseInto(annotations, &ALSAnnotationsParser::setAnnotations, std::move(input));
    });
}

ALSAnnotations AISAnnotationsManagerIOS::loadAllAnnotations() {
    // A chapter whose changes could not be saved counts as its file is to
    // hold it, in place of its older file (or of none).
    std::map<std::string, const FileContent*> unsavedByName;
    for (const auto& [path, content] : mUnsaved) {
        unsavedByName.emplace(std::filesystem::path(path).filename().string(), &content);
    }
    ALSAnnotations annotations;
    for (const std::string& name : getAnnotationFilenames().value_or(std::vector<std::string>())) {
        // Temporary files of a save and kept damaged files are no annotation
        // files: reading them would show annotations twice.
        if (!name.ends_with(kAnnotationFileEnd)) {
            continue;
        }
        if (const auto unsaved = unsavedByName.find(name); unsaved != unsavedByName.end()) {
            readUnsaved(annotations, *unsaved->second);
            unsavedByName.erase(unsaved);
        } else {
            readAnnotationsFromFile(annotations, mSupportDirectoryPath + "/" + name);
        }
    }
    for (const auto& [name, content] : unsavedByName) {
        readUnsaved(annotations, *content);
    }
    return annotations;
}

namespace {

// The same annotation as stored: kind, place, date, colour and text alike.
bool sameAnnotation(const ALSAnnotation& one, const ALSAnnotation& other) {
    return one.getType() == other.getType() && one.getSectionId() == other.getSectionId() &&
           one.getDateModified() == other.getDateModified() && one.getColor() == other.getColor() &&
           one.getText() == other.getText() && one.getTitle() == other.getTitle();
}

// Whether the list holds an annotation the same as that one.
bool holdsSame(const ALSAnnotations& annotations, const ALSAnnotation& annotation) {
    return std::ranges::any_of(annotations.items(),
                               [&annotation](const auto& held) { return sameAnnotation(*held, annotation); });
}

} // namespace

ALSAnnotations AISAnnotationsManagerIOS::loadStoredAnnotations(std::set<const ALSAnnotation*>* changesWaiting,
                                                               std::set<const ALSAnnotation*>* additionsWaiting) {
    ALSAnnotations annotations;
    // What only the waiting changes hold, by chapter file; a chapter with no
    // file yet holds nothing stored.
    std::map<std::string, ALSAnnotations> stored;
    for (const std::string& name : getAnnotationFilenames().value_or(std::vector<std::string>())) {
        // Temporary files of a save and kept damaged files are no annotation
        // files: reading them would show annotations twice.
        if (!name.ends_with(kAnnotationFileEnd)) {
            continue;
        }
        const std::string path = mSupportDirectoryPath + "/" + name;
        const std::size_t before = annotations.size();
        readAnnotationsFromFile(annotations, path);
        const auto unsaved = mUnsaved.find(path);
        if (unsaved == mUnsaved.end()) {
            continue;
        }
        ALSAnnotations& held = stored[path];
        for (std::size_t position = before; position < annotations.size(); ++position) {
            held.add(annotations.items()[position]);
        }
        if (changesWaiting == nullptr) {
            continue;
        }
        ALSAnnotations waiting;
        readUnsaved(waiting, unsaved->second);
        for (std::size_t position = before; position < annotations.size(); ++position) {
            const ALSAnnotation* kept = annotations.get(position);
            if (!holdsSame(waiting, *kept)) {
                changesWaiting->insert(kept);
            }
        }
    }
    if (additionsWaiting == nullptr) {
        return annotations;
    }
    for (const auto& [path, content] : mUnsaved) {
        ALSAnnotations waiting;
        readUnsaved(waiting, content);
        const ALSAnnotations& held = stored[path];
        for (const std::shared_ptr<ALSAnnotation>& annotation : waiting.items()) {
            if (!holdsSame(held, *annotation)) {
                additionsWaiting->insert(annotation.get());
                annotations.add(annotation);
            }
        }
    }
    return annotations;
}

std::set<std::string> AISAnnotationsManagerIOS::sectionsWaiting(const ALSBookCollection& bookCollection,
                                                                const ALSBook& book, const ALSChapter& chapter) {
    const std::optional<std::string> path = getAnnotationsFilenameWithPath(bookCollection, book, chapter);
    const auto unsaved = path ? mUnsaved.find(*path) : mUnsaved.end();
    if (unsaved == mUnsaved.end()) {
        return {};
    }
    ALSAnnotations stored;
    readAnnotationsFromFile(stored, *path);
    ALSAnnotations waiting;
    readUnsaved(waiting, unsaved->second);
    std::set<std::string> sections;
    for (const auto& [some, others] : {std::pair(&stored, &waiting), std::pair(&waiting, &stored)}) {
        for (const ALSAnnotation& annotation : *some) {
            if (annotation.getSectionId() && !holdsSame(*others, annotation)) {
                sections.insert(*annotation.getSectionId());
            }
        }
    }
    return sections;
}

bool AISAnnotationsManagerIOS::chapterWaits(const ALSBookCollection& bookCollection, const ALSBook& book,
                                            const ALSChapter& chapter) const {
    const std::optional<std::string> path = getAnnotationsFilenameWithPath(bookCollection, book, chapter);
    return path && mUnsaved.contains(*path);
}

vellumry::Result AISAnnotationsManagerIOS::saveAnnotationsForChapter(const ALSBookCollection& bookCollection,
                                                                     const ALSBook& book, ALSChapter& chapter) {
    const std::optional<std::string> path = getAnnotationsFilenameWithPath(bookCollection, book, chapter);
    if (!path) {
        return vellumry::Result::failed({}, "Refused annotation file name for collection " + bookCollection.getId() +
                                                " and book " + book.getBookId());
    }
    FileContent content;
    if (chapter.hasAnnotations()) {
        ALSAnnotationsWriter writer;
        content = writer.getAnnotationsXml(bookCollection, book, chapter);
    }
    const vellumry::Result saved = writeFile(*path, content);
    saveUnsavedChapters();
    return saved;
}

vellumry::Result AISAnnotationsManagerIOS::saveUnsavedChapters() {
    vellumry::Result first;
    // Copied: each write takes its chapter out of the list or puts it back.
    const std::map<std::string, FileContent> waiting = mUnsaved;
    for (const auto& [path, content] : waiting) {
        const vellumry::Result saved = writeFile(path, content);
        if (!saved && first) {
            first = saved;
        }
    }
    return first;
}

vellumry::Result AISAnnotationsManagerIOS::writeFile(const std::string& path, const FileContent& content) {
    // A file its chapter could not read when it was loaded holds what the
    // chapter lacks: it goes aside however it reads now.
    const bool keepOld = mUnreadAtLoad.contains(path);
    vellumry::Result saved;
    if (mWritesRefused) {
        saved = vellumry::Result::failed(path, *mWritesRefused);
    } else if (!content) {
        saved = keepOld ? readerdata::keepAside(path) : readerdata::remove(path, checkAnnotationsText);
    } else {
        saved = keepOld ? readerdata::saveKeepingOld(path, *content)
                        : readerdata::save(path, *content, checkAnnotationsText);
    }
    if (saved) {
        mUnsaved.erase(path);
        mUnreadAtLoad.erase(path);
    } else {
        mUnsaved.insert_or_assign(path, content);
    }
    return saved;
}

std::optional<std::string> AISAnnotationsManagerIOS::getAnnotationsFilenameWithPath(
    const ALSBookCollection& bookCollection, const ALSBook& book, const ALSChapter& chapter) const {
    const std::optional<std::filesystem::path> path = readerdata::pathInFolder(
        mSupportDirectoryPath, ALSAnnotationsWriter::getAnnotationsFilename(bookCollection, book, chapter));
    return path ? std::optional<std::string>(path->string()) : std::nullopt;
}

std::optional<std::vector<std::string>> AISAnnotationsManagerIOS::getAnnotationFilenames() const {
    return ALCFileUtilsCommon::getFilenamesInFolder(mSupportDirectoryPath);
}

std::string AISAnnotationsManagerIOS::getAnnotationStrings(const ALSAnnotations& annotations,
                                                           ALSAnnotationsDisplayWriter& writer) const {
    std::vector<std::string> lines = writer.getStringsForSharingAnnotations(annotations, false);
    std::string version = mLibrary->getString(ALCCommonStringId::VERSION_NUMBER);
    if (const std::size_t placeholder = version.find("%s"); placeholder != std::string::npos) {
        version.replace(placeholder, 2, mLibrary->getVersionName());
    }
    lines.insert(lines.begin(), {mLibrary->getAppName().value_or(""), version});
    lines.emplace_back();
    // A line feed goes before a line only when something came before it.
    return ALCStringUtils::joinStrings(lines, "\n");
}

std::string AISAnnotationsManagerIOS::getAnnotationText(const ALSAnnotation& annotation,
                                                        ALSAnnotationsDisplayWriter& writer) const {
    return writer.getStringForSharingAnnotation(annotation, false);
}

ALSAnnotations& AISAnnotationsManagerIOS::removeAnnotation(const ALSAnnotation& annotation,
                                                           ALSAnnotations& annotations) {
    annotations.remove(&annotation);
    return annotations;
}

int32_t AISAnnotationsManagerIOS::getAnnotationIndex(const ALSAnnotations& first, const ALSAnnotations& second) {
    const ALSAnnotation* wanted = first.get(0);
    if (wanted == nullptr) {
        return -1;
    }
    for (std::size_t position = 0; position < second.size(); ++position) {
        if (second.get(position) == wanted) {
            return static_cast<int32_t>(position);
        }
    }
    return -1;
}
