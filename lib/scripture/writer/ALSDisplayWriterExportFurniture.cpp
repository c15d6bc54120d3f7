// The furniture of exported pages: the script and style files of web pages,
// their navigation toolbar and audio player, and the footnote asides of
// e-book chapters.

#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

#include <algorithm>

namespace {

constexpr std::string_view kPreviousBook = "Navigation_Previous_Book";
constexpr std::string_view kPreviousChapter = "Navigation_Previous_Chapter";
constexpr std::string_view kNextChapter = "Navigation_Next_Chapter";
constexpr std::string_view kNextBook = "Navigation_Next_Book";

// A navigation button: two blanks, then the link in its span. The target is
// a file name of the export; quoting it keeps any name a single address.
std::string navigationButton(std::string_view target, std::string_view title, std::string_view linkText) {
    std::string button = "  <span class=\"button\"><a href='";
    vellumry::html::appendAttributeValue(button, target);
    button += "' title='";
    vellumry::html::appendAttributeValue(button, title);
    button += "'>";
    button += linkText;
    button += "</a></span>";
    return button;
}

// What the book and chapter selectors of the toolbar run when tapped.
constexpr std::string_view kBookMenuHandler = "toggleBookMenu(); return false;";
constexpr std::string_view kChapterMenuHandler = "toggleChapterMenu(chapters, hasIntro, baseRef); return false;";

} // namespace

ALCBaseWriter::ScriptSources ALSDisplayWriter::exportedPageScripts(std::string_view headScript) {
    ScriptSources sources;
    sources.scriptFiles = true;
    if (!headScript.empty()) {
        sources.addScriptElement(headScript);
    }
    sources.addHandler(kBookMenuHandler);
    sources.addHandler(kChapterMenuHandler);
    return sources;
}

void ALSDisplayWriter::writeJavaScriptDependenciesForExportToHtml(std::string& builder) {
    static constexpr std::string_view kLines[] = {
        "<script type='text/javascript' src='js/jquery-1.11.3.min.js'></script>",
        "<script type='text/javascript' src='js/popcorn-complete.min.js'></script>",
        "<script type='text/javascript' src='js/jquery.tooltipster.min.js'></script>",
        "<script type='text/javascript' src='js/folvane-audio.js'></script>",
        "<script type='text/javascript' src='js/folvane-footnotes.js'></script>",
        "<script type='text/javascript' src='js/folvane-menus.js'></script>",
        "<script type='text/javascript' src='js/book-names.js'></script>",
        "",
        R"(<link rel="stylesheet" type="text/css" href="css/tooltipster.css" />)",
        R"(<link rel="stylesheet" type="text/css" href="css/themes/tooltipster-shadow.css" />)",
    };
    for (const std::string_view line : kLines) {
        addLine(builder, line);
    }
}

void ALSDisplayWriter::writeTopToolbar(std::string& builder, ALSBook* book, ALSChapter* chapter) {
    if (!mTopHtmlToolbarDisplayed || book == nullptr || chapter == nullptr) {
        return;
    }
    addLine(builder, R"(<div id="book-menu"></div>)");
    addLine(builder, R"(<div id="chapter-menu"></div>)");
    addLine(builder, "");
    addLine(builder, R"(<div id="toolbar-top">)");
    writeNavigationBar(builder, *book, *chapter, "navigation-top");
    addLine(builder, "</div>");
    addLine(builder, "");
}

void ALSDisplayWriter::writeNavigationBar(std::string& builder, ALSBook& book, ALSChapter& chapter,
                                          std::string_view className) {
    writeNavigationBar(builder, book, chapter, className, mNavPrevBook, mNavPrevChapter, mNavNextBook, mNavNextChapter);
}

void ALSDisplayWriter::writeNavigationBar(std::string& builder, ALSBook& book, ALSChapter& chapter,
                                          std::string_view className, std::string_view prevBook,
                                          std::string_view prevChapter, std::string_view nextBook,
                                          std::string_view nextChapter) {
    const bool bookNavigation = ALCStringUtils::isNotBlank(prevBook) || ALCStringUtils::isNotBlank(nextBook);
    const bool chapterNavigation = ALCStringUtils::isNotBlank(prevChapter) || ALCStringUtils::isNotBlank(nextChapter);
    // The book's name and the chapter's published character are shown as text.
    const std::string chapterText = ALCStringUtils::encodeForXml(
        chapter.isIntroduction() ? std::string("i") : chapter.getChapterNumberOrCharacter());
    const std::string bookName = ALCStringUtils::encodeForXml(book.getName());

    addLine(builder, R"(<div class=")" + std::string(className) + R"(">)");
    if (bookNavigation) {
        addLine(builder, navigationButton(prevBook, mLibrary->getString(kPreviousBook), "&nbsp;&lt;&lt;&nbsp;"));
    }
    if (chapterNavigation) {
        addLine(builder,
                navigationButton(prevChapter, mLibrary->getString(kPreviousChapter), "&nbsp;&nbsp;&lt;&nbsp;&nbsp;"));
    }
    if (bookNavigation) {
        addLine(builder, R"(  <span id="book-selector"><a href="#" onclick=")" + std::string(kBookMenuHandler) +
                             "\">&nbsp;&nbsp;" + bookName + "&nbsp;&nbsp;</a></span>");
    } else {
        addLine(builder, R"(  <span id="book-selector">&nbsp;&nbsp;)" + bookName + "&nbsp;&nbsp;</span>");
    }
    if (chapterNavigation) {
        addLine(builder, R"(<span id="chapter-selector"><a href="#" onclick=")" + std::string(kChapterMenuHandler) +
                             "\">&nbsp;&nbsp;" + chapterText + "&nbsp;&nbsp;</a></span>");
    } else {
        addLine(builder, R"(<span id="chapter-selector">&nbsp;&nbsp;)" + chapterText + "&nbsp;&nbsp;</span>");
    }
    if (chapterNavigation) {
        addLine(builder,
                navigationButton(nextChapter, mLibrary->getString(kNextChapter), "&nbsp;&nbsp;&gt;&nbsp;&nbsp;"));
    }
    if (bookNavigation) {
        addLine(builder, navigationButton(nextBook, mLibrary->getString(kNextBook), "&nbsp;&gt;&gt;&nbsp;"));
    }
    addLine(builder, "</div>");
}

void ALSDisplayWriter::writeBottomToolbar(std::string& builder, ALSBook* book, ALSChapter* chapter) {
    if (!mBottomHtmlToolbarDisplayed || book == nullptr || chapter == nullptr) {
        return;
    }
    const std::string audioFilename = getAudioFilename(*book, *chapter);
    if (ALCStringUtils::isBlank(audioFilename)) {
        return;
    }
    addLine(builder, "");
    addLine(builder, R"(<div id="toolbar-bottom">)");
    writeAudioPlayer(builder, audioFilename);
    addLine(builder, "</div>");
    addLine(builder, "");
}

void ALSDisplayWriter::writeAudioPlayer(std::string& builder, std::string_view file) {
    addLine(builder, R"(<div class="audio-player">)");
    addLine(builder, R"(  <audio id="audio" controls>)");
    std::string source = R"(    <source id="audio1" src=")";
    vellumry::html::appendAttributeValue(source, file);
    source += R"(" />)";
    addLine(builder, source);
    addLine(builder, "  </audio>");
    addLine(builder, "</div>");
}

std::string ALSDisplayWriter::getAudioFilename(ALSBook& book, ALSChapter& chapter) const {
    ALSAudioInfo* audioInfo = book.getAudioInfoForAudioFileAndTimings(&chapter);
    if (audioInfo == nullptr || !audioInfo->hasAudioFilename()) {
        return {};
    }
    const ALCAudioFileInfo& file =
        audioInfo->hasAudioFiles() ? *audioInfo->getAudioFiles().get(0) : audioInfo->getAudioFile();
    std::string name = file.getFilename().value_or(std::string());

    const ALCFeatures& features = getConfig().getFeatures();
    if (features.getValue(ALSScriptureFeatureName::EXPORT_HTML_AUDIO_PATH_TYPE) == "path") {
        return features.getValue(ALSScriptureFeatureName::EXPORT_HTML_AUDIO_PATH) + "/" +
               ALCStringUtils::filenameWithoutPath(name);
    }
    if (name.find_first_of("\\/") == std::string::npos && ALCStringUtils::isNotBlank(mAudioPath)) {
        name = mAudioPath + "/" + name;
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    return "file://" + name;
}

void ALSDisplayWriter::writeFootnotesForEpub(ALSBookCollection* bookCollection, ALSChapter* chapter,
                                             std::string& builder) {
    if (chapter == nullptr) {
        return;
    }
    builder += NEWLINE;
    builder += "<div>&#160;</div>";
    builder += NEWLINE;
    const ALSLinks& links = chapter->getLinks();
    writeFootnoteAsidesForEpub(links.getFootnotes(), "f", bookCollection, *chapter, builder);
    if (links.hasExtendedFootnotes()) {
        writeFootnoteAsidesForEpub(links.getExtendedFootnotes(), "e", bookCollection, *chapter, builder);
    }
}

void ALSDisplayWriter::writeFootnoteAsidesForEpub(const ALSLinks::Footnotes& notes, std::string_view idPrefix,
                                                  ALSBookCollection* bookCollection, ALSChapter& /*chapter*/,
                                                  std::string& builder) {
    for (std::size_t index = 0; index < notes.size(); ++index) {
        const ALSFootnote& note = *notes.get(index);
        builder += NEWLINE;
        builder += R"(<aside epub:type="footnote" id=")";
        builder += idPrefix;
        builder += std::to_string(index);
        builder += R"(">)";
        builder += "<div>";
        builder += "<sup>" + note.getCaller().value_or(std::string()) + "</sup>";
        builder += getNarrowSpace();
        builder += getFootnoteHtmlBlock(bookCollection, note, nullptr);
        builder += "</div>";
        builder += "</aside>";
    }
}
