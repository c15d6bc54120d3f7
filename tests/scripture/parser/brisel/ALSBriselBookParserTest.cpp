/*
 * Checks how a picture book in one HTML document becomes chapters, one for each story page, with
 * picture, motion, narration and background sound. Some tests go through the book, which
 * recognises the format and hands the text to the parser, and others call the parser directly on
 * small documents. Pages are read in order because the sound of one page decides how the next one
 * continues. What the book was given before parsing takes precedence over what a page says.
 */
#include "scripture/parser/brisel/ALSBriselBookParser.h"

#include "common/config/ALCAudioSource.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSBook.h"
#include "support/TestData.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::dataPath;
using vellumry::test::readFile;

// A book whose one HTML file holds the picture-book fixture, with the
// narration files it carries.
void loadFixture(ALSBook& book, const ALCAudioSource* source) {
    // The content format and the files must be in place before assignContentToChapters, which
    // works from them. Without a source the chapters are still made.
    book.setCode("LSH");
    book.setContentFormat(ALSBookContentFormat::HTML);
    ALCFileInfoList& files = book.getAssociatedHtmlFiles();
    files.add("picture-book.html", 1).setContents(readFile(dataPath("scripture/brisel/picture-book.html")));
    // The name is in capitals on purpose of the case: the page is later expected to have narration
    // under the name "s1.mp3".
    files.add("S1.MP3");
    files.add("s3.mp3");
    book.assignContentToChapters(source);
}

std::vector<int32_t> chapterNumbersOf(ALSBook& book) {
    std::vector<int32_t> numbers;
    for (const ALSChapter& chapter : book.getChapters()) {
        numbers.push_back(chapter.getChapterNumber());
    }
    return numbers;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One story page with its tags written into a minimal document.
std::string documentOfPages(const std::vector<std::string>& pages) {
    // The head carries the format marker and each page starts on a line of its own. The expected
    // chapter texts below contain these line breaks, so a change here changes them too.
    std::string text = "<html><head><meta name=\"BriselFormatVersion\"></head><body>\n";
    for (const std::string& page : pages) {
        text += page + "\n";
    }
    return text + "</body></html>";
}

} // namespace

TEST(ALSBriselBookParser, assignContentToChapters_makesAChapterOfEveryStoryPage) {
    ALSBook book;
    ALCAudioSource source("a1");
    loadFixture(book, &source);

    EXPECT_TRUE(book.isBriselBook());
    EXPECT_TRUE(book.isStoryBook());
    EXPECT_EQ(chapterNumbersOf(book), (std::vector<int32_t>{1, 2, 3}));

    ALSChapter& first = *book.getChapter(1);
    EXPECT_EQ(first.getImageFilename(), "sheep field.jpg");
    // Fatal checks guard the pointers that are followed next.
    ASSERT_NE(first.getImageMotion(), nullptr);
    ASSERT_TRUE(first.getImageMotion()->hasStartRect());
    ASSERT_TRUE(first.getImageMotion()->hasEndRect());
    EXPECT_EQ(first.getImageMotion()->getStartRect()->getWidth(), 1.0F);
    // Fractions such as 0.25 and 0.5 are exact in binary, so they can be compared for equality
    // without a tolerance.
    EXPECT_EQ(first.getImageMotion()->getEndRect()->getLeft(), 0.25F);
    EXPECT_EQ(first.getImageMotion()->getEndRect()->getHeight(), 0.5F);
    EXPECT_EQ(book.getChapter(2)->getImageFilename(), "page 2.png");
    EXPECT_EQ(book.getChapter(2)->getImageMotion(), nullptr);
    // A picture from another host is not taken.
    EXPECT_FALSE(book.getChapter(3)->hasImage());
    // The whole chapter text is compared byte for byte, so any change in how the parser writes a
    // page must be carried into the expected data.
    EXPECT_EQ(readFile(dataPath("scripture/brisel/picture-book-page-1.html")), *first.getContentHtml());
}

TEST(ALSBriselBookParser, assignContentToChapters_givesPagesNarrationAndBackgroundAudio) {
    ALSBook book;
    ALCAudioSource source("a1");
    loadFixture(book, &source);

    ALSAudioInfo& first = *book.getChapter(1)->getAudioInfo();
    EXPECT_EQ(first.getDuration(), 7500);
    ASSERT_EQ(first.getAudioFiles().size(), 1U);
    const ALCAudioFileInfo& narration = *first.getAudioFiles().get(0);
    // The name is built from the narration id "s1" in lower case, although the book lists the file
    // as S1.MP3.
    EXPECT_EQ(narration.getFilename(), "s1.mp3");
    EXPECT_EQ(narration.getId(), "s1");
    EXPECT_EQ(narration.getAudioSourceId(), "a1");
    ASSERT_TRUE(first.hasBackgroundAudioFile());
    EXPECT_EQ(first.getBackgroundAudioMode(), ALSBackgroundAudioMode::PLAY_FILE);
    EXPECT_EQ(first.getBackgroundAudioFile().getFilename(), "Field Wind.mp3");
    EXPECT_EQ(first.getBackgroundAudioFile().getVolume(), 35);
    // Background sound must carry the id of the same source as the narration, as both are looked
    // up there.
    EXPECT_EQ(first.getBackgroundAudioFile().getAudioSourceId(), "a1");

    ALSAudioInfo& second = *book.getChapter(2)->getAudioInfo();
    // Page 1 starts the sound. Pages 2 and 3 both continue it, so continuing carries on over
    // several pages and not just to the next one.
    EXPECT_EQ(second.getBackgroundAudioMode(), ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS);
    ASSERT_EQ(second.getAudioFiles().size(), 1U);
    EXPECT_EQ(book.getChapter(3)->getAudioInfo()->getBackgroundAudioMode(),
              ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS);
}

TEST(ALSBriselBookParser, assignContentToChapters_dropsWhatLoadsFromOutside) {
    ALSBook book;
    loadFixture(book, nullptr);
    // The head is repeated in the chapters, so outside addresses have to be gone from each of them
    // and not just from the first. Local scripts and styles stay, since the page needs them.
    for (const ALSChapter& chapter : book.getChapters()) {
        SCOPED_TRACE(chapter.getChapterNumber());
        const std::string& html = *chapter.getContentHtml();
        EXPECT_FALSE(contains(html, "cdn.example.com"));
        EXPECT_FALSE(contains(html, "fonts.example.com"));
        EXPECT_FALSE(contains(html, "images.example.com"));
        EXPECT_TRUE(contains(html, "<script src=\"story.js\"></script>"));
        EXPECT_TRUE(contains(html, "<link rel=\"stylesheet\" href=\"basePage.css\">"));
    }
}

TEST(ALSBriselBookParser, assignContentToChapters_keepsLinksTheReaderFollowsOutside) {
    ALSBook book;
    loadFixture(book, nullptr);
    // A link is followed when the reader chooses to and loads nothing with the page, so removing
    // outside addresses must not touch it.
    EXPECT_TRUE(contains(*book.getChapter(3)->getContentHtml(), "<a href=\"https://example.com/more\">"));
}

TEST(ALSBriselBookParser, assignContentToChapters_leavesOtherHtmlFilesAsChapters) {
    ALSBook book;
    book.setContentFormat(ALSBookContentFormat::HTML);
    // Neither text has the format marker, so the files are treated as ordinary chapters. The index
    // 2 becomes the chapter number, and the file without an index makes no chapter.
    book.getAssociatedHtmlFiles().add("c2.html", 2).setContents("<p>Two</p>");
    book.getAssociatedHtmlFiles().add("notes.html").setContents("<p>no index</p>");
    // A configured chapter is made even though no HTML file belongs to it, which is where the 4
    // comes from.
    book.getOrAddChapterConfig(4);
    book.assignContentToChapters();

    EXPECT_FALSE(book.isBriselBook());
    EXPECT_EQ(chapterNumbersOf(book), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(book.getChapter(2)->getContentHtml(), "<p>Two</p>");
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_numbersOnlyStoryPages) {
    ALSBook book;
    // Skipped pages use up no number: the cover and front matter come before "one", which is still
    // chapter 1, and "two" is chapter 2 despite the title page between them.
    const std::string text = documentOfPages({
        R"(<div class="brisel-page cover">cover</div>)",
        R"(<div class="brisel-page brisel-frontMatter">front</div>)",
        R"(<div class="brisel-page">one</div>)",
        R"(<div class="brisel-page titlePage">title</div>)",
        R"(<div class="brisel-page">two</div>)",
        R"(<div class="brisel-page">three</div>)",
    });
    ALSBriselBookParser(book).addChaptersFromBriselBook(text, nullptr);

    EXPECT_EQ(chapterNumbersOf(book), (std::vector<int32_t>{1, 2, 3}));
    // The page's own div is written without its classes and the body gets the class "story". The
    // blank line at the end of the last page is the line break after the page followed by the one
    // the parser puts before the closing body tag.
    EXPECT_TRUE(contains(*book.getChapter(2)->getContentHtml(), "two"));
    // The last page runs to the end of the document, without its closing tags.
    EXPECT_EQ(*book.getChapter(3)->getContentHtml(),
              "<html>\n<head><meta name=\"BriselFormatVersion\"></head>\n<body class=\"story\">\n"
              "<div>three</div>\n\n</body>\n</html>");
    // A picture book without a background picture keeps its type.
    EXPECT_FALSE(book.isStoryBook());
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_withoutPagesMakesNoChapter) {
    ALSBook book;
    // The marker appears in the text, but no div has the page class, so there is nothing to
    // number.
    ALSBriselBookParser(book).addChaptersFromBriselBook("<html><head></head><body><div>BriselFormatVersion</div></body>",
                                                        nullptr);
    EXPECT_FALSE(book.hasChapter());
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_takesTheBackgroundPictureOverAnImg) {
    const std::string background =
        R"html(<div class="brisel-backgroundImage" style="background-image:url('b%20c.png')"></div>)html";
    const std::string img = R"(<img src="a.png">)";
    struct Case {
        const char* name;
        std::string page;
        const char* picture;
    };
    // The background picture wins whichever comes first, and its name is decoded from "b%20c.png".
    // Without a style it names no picture. "..%2Fsecret.png" decodes to a path that leads out of
    // the assets, so the name stays empty.
    const Case cases[] = {
        {"img first", "<div class=\"brisel-page\">\n" + img + "\n" + background + "\n</div>", "b c.png"},
        {"img after", "<div class=\"brisel-page\">\n" + background + "\n" + img + "\n</div>", "b c.png"},
        {"img only", "<div class=\"brisel-page\">\n" + img + "\n</div>", "a.png"},
        {"background without style",
         "<div class=\"brisel-page\">\n<div class=\"brisel-backgroundImage\" data-duration=\"2\"></div>\n</div>", ""},
        {"picture outside the assets", "<div class=\"brisel-page\">\n<img src=\"..%2Fsecret.png\">\n</div>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSBook book;
        ALSBriselBookParser(book).addChaptersFromBriselBook(documentOfPages({c.page}), nullptr);
        // A page without a usable picture must still become a chapter.
        ASSERT_NE(book.getChapter(1), nullptr);
        EXPECT_EQ(book.getChapter(1)->getImageFilename(), c.picture);
    }
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_readsMotionOnlyWithAStartRectangle) {
    const auto motionOf = [](const std::string& attributes) {
        ALSBook book;
        const std::string page =
            "<div class=\"brisel-page\">\n<div class=\"brisel-backgroundImage\" " + attributes + "></div>\n</div>";
        ALSBriselBookParser(book).addChaptersFromBriselBook(documentOfPages({page}), nullptr);
        const ALCImageMotion* motion = book.getChapter(1)->getImageMotion();
        // Returns a copy, because the motion belongs to the book, which is destroyed when the
        // lambda ends.
        return motion ? std::optional<ALCImageMotion>(*motion) : std::nullopt;
    };
    const std::optional<ALCImageMotion> both = motionOf(R"(data-initialrect="0 0 1 1" data-finalrect="0.25 0.25 0.5 0.5")");
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(both->getStartRect()->getLeft(), 0.0F);
    EXPECT_EQ(both->getEndRect()->getWidth(), 0.5F);
    // An end rectangle alone gives no motion at all, while a start rectangle alone gives one
    // without an end.
    EXPECT_FALSE(motionOf(R"(data-finalrect="0.25 0.25 0.5 0.5")").has_value());
    const std::optional<ALCImageMotion> startOnly = motionOf(R"(data-initialrect="0 0 1 1")");
    ASSERT_TRUE(startOnly.has_value());
    EXPECT_FALSE(startOnly->hasEndRect());
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_setsBackgroundVolumeFromItsFraction) {
    struct Case {
        const char* volume;
        int32_t expected;
    };
    // The fraction is multiplied by 100 and cut off, not rounded: 0.29 * 100 is slightly below 29
    // in binary, hence 28. A decimal comma is read like a point. A value above 1, zero and text
    // that is no number all give the full 100.
    const Case cases[] = {{"0.35", 35}, {"0.29", 28}, {"0,5", 50}, {"2", 100}, {"0", 100}, {"abc", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        ALSBook book;
        const std::string page = std::string("<div class=\"brisel-page\" data-backgroundaudio=\"wind.mp3\" "
                                             "data-backgroundaudiovolume=\"") +
                                 c.volume + "\">x</div>";
        ALSBriselBookParser(book).addChaptersFromBriselBook(documentOfPages({page}), nullptr);
        EXPECT_EQ(book.getChapter(1)->getAudioInfo()->getBackgroundAudioFile().getVolume(), c.expected);
    }
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_continuesOnlyAfterABackgroundSound) {
    ALSBook book;
    // The first page has no sound before it to continue, so its mode is NONE. The second starts
    // one, and its folder is dropped from the filename, and the third goes on with it.
    const std::string text = documentOfPages({
        R"(<div class="brisel-page">silent</div>)",
        R"(<div class="brisel-page" data-backgroundaudio="sounds/wind.mp3">wind</div>)",
        R"(<div class="brisel-page">on</div>)",
    });
    ALSBriselBookParser(book).addChaptersFromBriselBook(text, nullptr);

    EXPECT_EQ(book.getChapter(1)->getAudioInfo()->getBackgroundAudioMode(), ALSBackgroundAudioMode::NONE);
    EXPECT_FALSE(book.getChapter(1)->getAudioInfo()->hasBackgroundAudioFile());
    EXPECT_EQ(book.getChapter(2)->getAudioInfo()->getBackgroundAudioMode(), ALSBackgroundAudioMode::PLAY_FILE);
    EXPECT_EQ(book.getChapter(2)->getAudioInfo()->getBackgroundAudioFile().getFilename(), "wind.mp3");
    EXPECT_EQ(book.getChapter(3)->getAudioInfo()->getBackgroundAudioMode(),
              ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS);
}

TEST(ALSBriselBookParser, addChaptersFromBriselBook_keepsWhatTheAppDefinitionGave) {
    ALSBook book;
    ALSChapterConfig& config = book.getOrAddChapterConfig(1);
    // The picture and the audio are set before parsing, as they would be by an app definition. The
    // page offers its own picture and sound, and neither may replace them.
    config.setImageFilename("given.jpg");
    ALSAudioInfo& given = book.addAudio(1, "a9");
    const std::string page =
        R"(<div class="brisel-page" data-backgroundaudio="wind.mp3"><img src="page.png"><div class="brisel-backgroundImage" data-initialrect="0 0 1 1"></div></div>)";
    ALSBriselBookParser(book).addChaptersFromBriselBook(documentOfPages({page}), nullptr);

    ALSChapter& chapter = *book.getChapter(1);
    EXPECT_EQ(chapter.getImageFilename(), "given.jpg");
    // No motion was given beforehand, so the page still supplies it; precedence is decided item by
    // item.
    EXPECT_NE(chapter.getImageMotion(), nullptr);
    // The same object must remain, with no second entry in the list and no background sound added
    // to it.
    EXPECT_EQ(chapter.getAudioInfo(), &given);
    EXPECT_EQ(book.getAudioInfoList().size(), 1U);
    EXPECT_FALSE(given.hasBackgroundAudioFile());
}

TEST(ALSBriselBookParser, decodeFilename_decodesOrKeepsTheName) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> expected;
    };
    // A plus becomes a space, as in form encoding. If a percent sign is not followed by two hex
    // digits, or the decoded bytes are not valid UTF-8, as with "%FF", the name is kept as
    // written. An absent name stays absent and does not turn into an empty one.
    const Case cases[] = {
        {"b%20c.png", "b c.png"}, {"a+b.mp3", "a b.mp3"}, {"%C3%A9t%C3%A9.png", "\xC3\xA9t\xC3\xA9.png"},
        {"100%.png", "100%.png"}, {"%zz.png", "%zz.png"},  {"%FF.png", "%FF.png"},
        {"", ""},                 {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        EXPECT_EQ(ALSBriselBookParser::decodeFilename(c.text), c.expected);
    }
}

TEST(ALSBriselBookParser, smallOperations_answerAsNamed) {
    EXPECT_TRUE(ALSBriselBookParser::isBriselBook("<meta name=\"BriselFormatVersion\">"));
    EXPECT_FALSE(ALSBriselBookParser::isBriselBook("<meta name=\"brisel\">"));
    EXPECT_EQ(ALSBriselBookParser::getAudioFilenameFromNarrationId("s1"), "s1.mp3");
    // A blank id gives no filename, not one made of a space and the extension.
    EXPECT_EQ(ALSBriselBookParser::getAudioFilenameFromNarrationId(" "), "");
    EXPECT_FALSE(ALSBriselBookParser::isPageIncluded("brisel-page cover"));
    // One excluding class is enough, even next to the class that marks a page.
    EXPECT_FALSE(ALSBriselBookParser::isPageIncluded("brisel-page brisel-backMatter"));
    EXPECT_TRUE(ALSBriselBookParser::isPageIncluded("brisel-page numberedPage"));
    // The first head is taken with its tags, and a second one is ignored.
    EXPECT_EQ(ALSBriselBookParser::getHtmlHead("<html><head>\n<title>a</title>\n</head><head>x</head>"),
              "<head>\n<title>a</title>\n</head>");
    EXPECT_EQ(ALSBriselBookParser::getHtmlHead("<html><body>"), "");
    // Hidden names are matched ignoring case but as a whole, so "data-pages" is not caught by
    // "data-page".
    EXPECT_TRUE(ALSBriselBookParser::isClassNameHidden("CKE_EDITABLE"));
    EXPECT_TRUE(ALSBriselBookParser::isAttrHidden("Data-Page"));
    EXPECT_FALSE(ALSBriselBookParser::isAttrHidden("data-pages"));
}
