// The scripture app-definition writer's books: names, chapters, audio, story
// pages, versification and associated files.

#include "builder/writer/ALSScriptureConfigWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCFileInfoList.h"
#include "common/config/ALCImageMotion.h"
#include "common/config/ALCImages.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSChapterConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"
#include "scripture/parser/wendrick/ALSVersificationMappings.h"

// Collects the start tag in a string because its type and format attributes are optional, then
// writes the children one level deeper in a fixed order. Some children depend on the target the
// document is written for, others on whether the book's content is loaded.
void ALSScriptureConfigWriter::writeBook(int32_t level, ALSBook& book) {
    const int32_t inner = level + 1;
    std::string head = "<book" + attribute("id", book.getBookId());
    const ALSBookType type = book.getBookType();
    // DEFAULT and UNDEFINED both leave the type out, so the document does not tell them apart.
    if (type != ALSBookType::DEFAULT && type != ALSBookType::UNDEFINED) {
        head += attribute("type", type.getText());
    }
    const ALSBookSourceType sourceType = book.getBookSourceType();
    // Books from HTML and from EPUB sources get the same format value; other source types get no
    // format attribute.
    if (sourceType == ALSBookSourceType::HTML || sourceType == ALSBookSourceType::EPUB) {
        head += R"( format="html")";
    }
    addLine(level, head + ">");

    addLine(inner, element("filename", book.getFilename()));
    if (isForFolvane() && ALCStringUtils::isNotBlank(book.getSourcePath())) {
        addLine(inner, element("source", book.getSourcePath()));
    }
    // The file name and the name are written unconditionally, while the abbreviation, group and
    // sub-group are skipped when blank.
    addLine(inner, element("name", book.getName()));
    if (ALCStringUtils::isNotBlank(book.getAbbrevName())) {
        addLine(inner, element("abbrev", book.getAbbrevName()));
    }
    if (book.hasAdditionalNames()) {
        addLine(inner, "<additional-names>");
        for (const std::string& name : book.getAdditionalNames()) {
            addLine(inner + 1, element("name", name));
        }
        addLine(inner, "</additional-names>");
    }
    if (ALCStringUtils::isNotBlank(book.getGroup())) {
        addLine(inner, element("group", book.getGroup()));
    }
    if (ALCStringUtils::isNotBlank(book.getSubGroup())) {
        addLine(inner, element("sub-group", book.getSubGroup()));
    }
    // These figures come from the book's chapters, so they are written only once the book is
    // loaded. Chapters without content are not counted, and the introduction is reported
    // separately as 1 or 0.
    if (isForApp() && book.isLoaded()) {
        addLine(inner, "<count" + attribute("chapters", std::to_string(book.getNonEmptyChapterCount())) +
                           attribute("intro", book.hasIntroduction() ? "1" : "0") + "/>");
        addLine(inner, "<chapter-numbers" + attribute("value", book.getChapterNumbersAsString()) + "/>");
    }
    if (book.isAudioOnly()) {
        addLine(inner, "<audio-chapters" + attribute("value", book.getAudioOnlyChapters()) + "/>");
        addLine(inner, element("audio-image-filename", book.getAudioOnlyImageFilename()));
    }
    if (book.hasVersification()) {
        // A book can have a versification without mappings; the null pointer then simply means no
        // verse-mapping lines.
        if (const ALSVersificationMappings* mappings = book.getVersification().getMappings()) {
            writeVersificationMappings(inner, *mappings);
        }
    }
    if (isForApp() && book.isSongBook()) {
        if (ALCStringUtils::isNotBlank(book.getSongIndexByNumberFilename())) {
            addLine(inner, element("song-index-by-number-filename", book.getSongIndexByNumberFilename()));
        }
        if (ALCStringUtils::isNotBlank(book.getSongIndexByTitleFilename())) {
            addLine(inner, element("song-index-by-title-filename", book.getSongIndexByTitleFilename()));
        }
    }
    if (book.hasEpubSettings()) {
        writeEpubSettings(inner, book.getEpubSettings());
    }
    if (book.hasMetadata()) {
        writeMetadata(inner, &book.getMetadata());
    }
    // A story book carries its audio inside its pages, so the list of audio by chapter is written
    // only for other books. There each entry has to name its chapter, hence the true argument.
    if (book.isStoryBook()) {
        writeStoryBookPages(inner, book);
    } else if (!book.getAudioInfoList().empty()) {
        addLine("");
        for (ALSAudioInfo& audioInfo : book.getAudioInfoList()) {
            writeAudioInfo(inner, &audioInfo, true);
        }
    }
    writeFeatures(inner, book.getFeatures(), "book");
    if (book.hasFooter()) {
        writeFooter(inner, book.getFooter());
    }
    writeStylesInfo(inner, book.getStylesInfo());
    writeAssociatedFileInfo(inner, book);
    if (book.hasImages()) {
        writeImageCollection(inner, &book.getImages());
    }
    addLine(level, "</book>");
}

void ALSScriptureConfigWriter::writeStoryBookPages(int32_t level, ALSBook& book) {
    addLine("");
    addLine(level, "<audio-story-book" + attribute("mode", book.getStoryBookAudioMode().getText()) + " />");
    // Both branches below write through this one function, so loaded and unloaded books give pages
    // of the same shape. The audio is written without a chapter because the page's num already
    // identifies it. A page with no audio, image or motion still gets its pair of tags.
    const auto writePage = [this, level](std::string_view number, ALSAudioInfo* audioInfo,
                                         std::string_view imageFilename, const ALCImageMotion* motion) {
        addLine(level, "<page" + attribute("num", number) + ">");
        writeAudioInfo(level + 1, audioInfo, false);
        writeImageFilename(level + 1, imageFilename);
        writeImageMotion(level + 1, motion);
        addLine(level, "</page>");
    };
    if (book.isLoaded()) {
        for (ALSChapter& chapter : book.getChapters()) {
            writePage(chapter.getChapterNumberAsString(), chapter.getAudioInfo(), chapter.getImageFilename(),
                      chapter.getImageMotion());
        }
        return;
    }
    // Unloaded, the pages are numbered from 1 until the first number with
    // neither audio nor a chapter configuration.
    for (int32_t number = 1;; ++number) {
        ALSAudioInfo* audioInfo = book.getAudioForChapter(number);
        const ALSChapterConfig* chapterConfig = book.getChapterConfig(number);
        // Either source is enough to keep a page, but the first number with neither ends the book.
        // With data for 1, 2 and 4, pages 1 and 2 are written and the loop stops at 3.
        if (audioInfo == nullptr && chapterConfig == nullptr) {
            break;
        }
        // Held in a named string because writePage takes only a view, which must stay valid during
        // the call.
        const std::string imageFilename = chapterConfig ? chapterConfig->getImageFilename().value_or("") : "";
        // Points at the motion inside the chapter configuration without copying it. It stays null
        // when there is no configuration or the configuration has no motion, and writeImageMotion
        // accepts null.
        const ALCImageMotion* motion =
            chapterConfig && chapterConfig->getImageMotion() ? &*chapterConfig->getImageMotion() : nullptr;
        writePage(std::to_string(number), audioInfo, imageFilename, motion);
    }
}

void ALSScriptureConfigWriter::writeVersificationMappings(int32_t level, const ALSVersificationMappings& mappings) {
    // The first reference of a pair becomes "from" and the second "to", in the order the mappings
    // are stored. An empty set writes nothing.
    for (const ALSVersificationMapping& mapping : mappings) {
        addLine(level, "<verse-mapping" + attribute("from", mapping.getReference1().getUsfmReferenceString()) +
                           attribute("to", mapping.getReference2().getUsfmReferenceString()) + "/>");
    }
}

void ALSScriptureConfigWriter::writeAudioInfo(int32_t level, ALSAudioInfo* audioInfo, bool withChapter) {
    if (audioInfo == nullptr) {
        return;
    }
    // The test for an audio file comes first, so getAudioFile is called only when there is one.
    const bool hasAudioFilename = audioInfo->hasAudioFile() && audioInfo->getAudioFile().hasFilename();
    const bool hasBackground = audioInfo->hasBackgroundAudioFilename();
    // Returns only when the entry has nothing to say in any respect. One detail is enough to keep
    // the element: a background mode other than NONE, without any file, still gives an audio
    // element with that attribute and no children.
    if (!hasAudioFilename && !audioInfo->hasTimingFilename() && !audioInfo->hasAudioFiles() && !hasBackground &&
        audioInfo->getBackgroundAudioMode() == ALSBackgroundAudioMode::NONE && audioInfo->isDurationAuto()) {
        return;
    }
    std::string head = "<audio";
    if (withChapter) {
        head += attribute("chapter", std::to_string(audioInfo->getChapterNumber()));
    }
    if (audioInfo->getBackgroundAudioMode() != ALSBackgroundAudioMode::NONE) {
        head += attribute("background", audioInfo->getBackgroundAudioMode().getText());
    }
    // The duration is in milliseconds. Zero is left out, and the smallest value written is 1, as
    // ".001".
    if (audioInfo->getDuration() >= 1) {
        head += attribute("duration", formatDurationSeconds(audioInfo->getDuration()));
    }
    addLine(level, head + ">");
    if (hasAudioFilename) {
        writeAudioFileInfo(level + 1, audioInfo->getAudioFile(), "filename");
    }
    // The single file and the files of the list share the tag "filename". When both are present
    // the single file comes first, so a reader must expect several such elements.
    if (audioInfo->hasAudioFiles()) {
        for (const ALCAudioFileInfo& file : audioInfo->getAudioFiles()) {
            writeAudioFileInfo(level + 1, file, "filename");
        }
    }
    if (audioInfo->hasTimingFilename()) {
        addLine(level + 1, element("timing-filename", filenameForTarget(audioInfo->getTimingFilename())));
    }
    if (hasBackground) {
        writeAudioFileInfo(level + 1, audioInfo->getBackgroundAudioFile(), "background-filename");
    }
    addLine(level, "</audio>");
}

void ALSScriptureConfigWriter::writeImageFilename(int32_t level, std::string_view filename) {
    if (ALCStringUtils::isNotBlank(filename)) {
        addLine(level, element("image-filename", filename));
    }
}

void ALSScriptureConfigWriter::writeImageMotion(int32_t level, const ALCImageMotion* motion) {
    // Only a CUSTOM motion has rectangles to record; a missing motion and any other type both
    // write nothing.
    if (motion == nullptr || motion->getMotionType() != ALCImageMotionType::CUSTOM) {
        return;
    }
    // Each rectangle is read only after its check. A custom motion may lack one of them, and its
    // attribute is then given an empty string.
    const std::string start = motion->hasStartRect() ? motion->getStartRect()->getAsString() : "";
    const std::string end = motion->hasEndRect() ? motion->getEndRect()->getAsString() : "";
    addLine(level, "<image-motion" + attribute("start", start) + attribute("end", end) + " />");
}

void ALSScriptureConfigWriter::writeAssociatedFileInfo(int32_t level, ALSBook& book) {
    if (!book.hasAssociatedHtmlFiles()) {
        return;
    }
    addLine("");
    addLine(level, "<files>");
    for (const ALCFileInfo& file : book.getAssociatedHtmlFiles()) {
        // Only the last part of the path is kept, so "pages/notes.html" is listed as "notes.html".
        // A file without a name is still listed, with an empty string in its place.
        std::string line =
            "<file" + attribute("name", ALCStringUtils::filenameWithoutPath(file.getFilename().value_or("")));
        // The index is optional and is dereferenced only after this check; without one the
        // attribute is left out.
        if (file.hasIndex()) {
            line += attribute("index", *file.getIndex());
        }
        addLine(level + 1, line + " />");
    }
    addLine(level, "</files>");
}
