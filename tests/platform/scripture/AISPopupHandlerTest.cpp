/*
 * Sends link addresses to the popup handler and checks the kind, page text, reference, annotation
 * and layout it returns. An address is a prefix letter followed by an index or a text, with or
 * without the full link in front. Page links are looked up in a set of links filled by the
 * fixture, contents links in a contents screen, and glossary entries in the collection. Other
 * tests cover the handler's formatted references, book group headings and download message, which
 * depend on library settings and on state kept between calls.
 */
#include "platform/scripture/AISPopupHandler.h"

#include "common/config/ALCTranslationMappings.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISAppLibraryIOS.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "platform/scripture/AISScriptureFactoryIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsItem.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/library/ALSLinks.h"
#include "support/OpenedSampleEdition.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// John of the sample edition, with a page's links that hold one item of
// every kind and references to a chapter, a missing book and a missing chapter.
class PopupHandlerTest : public ::testing::Test, protected vellumry::test::OpenedSampleEdition {
protected:
    PopupHandlerTest() : OpenedSampleEdition(VELLUMRY_SAMPLE_ASSETS) {
        // Without an opened edition there is no library or collection to build on, so the members
        // below stay empty.
        if (!edition) {
            return;
        }
        writer = std::make_unique<AISDisplayWriterIOS>(*library, ALCExportType::APP);
        // The handler works with this same writer object, which is why a test can read the launch
        // icon setting back from it. The writer is declared before the handler and so outlives it.
        handler = std::make_unique<AISPopupHandler>(*library, *writer, factory, collection->getId());

        // The indexes in the addresses follow the order of adding within each kind. F-0 is this
        // footnote, and R-0, R-1 and R-2 are the three references below in turn.
        pageLinks.addFootnote("a", "\\fr 3:16 \\ft A footnote about love.", john);
        pageLinks.addExtendedFootnote("b", "\\fr 3:17 \\ft An extended note.", john);
        pageLinks.addCrossReference("\\xo 3:16 \\xt Romans 5:8", john);
        pageLinks.getScriptureRefs().addReference(ALSReference("JHN 3:16"));
        pageLinks.getScriptureRefs().addReference(ALSReference("XYZ 1:1"));
        pageLinks.getScriptureRefs().addReference(ALSReference("JHN 40:1"));
        pageLinks.addImage("picture.jpg");
        note = std::make_shared<ALSAnnotation>(ALSAnnotationType::NOTE);
        note->setText("My own note");
        pageLinks.addAnnotation(note);

        // Glossary entries belong to the collection and not to the page, so their addresses carry
        // two indexes: the collection, then the entry.
        ALSGlossaryEntry& entry = collection->getGlossary().addEntry("grace");
        entry.getElements().add(ALSElement("p", "", "Grace: favour not earned."));
    }

    std::unique_ptr<AISDisplayWriterIOS> writer;
    std::unique_ptr<AISPopupHandler> handler;
    ALSLinks pageLinks;
    std::shared_ptr<ALSAnnotation> note;
};

// The prefix alone settles the kind. F-7, F-x, F- and a number too large for an integer all remain
// footnotes, with an empty page. A prefix that is not known, or in the wrong case, gives an empty
// kind. A reference whose book or chapter is absent is still returned without a page, as for R-1,
// but R-9 has no reference to return.
TEST_F(PopupHandlerTest, everyAddressGivesItsKindAndPopup) {
    struct Case {
        const char* address;
        const char* kind;
        // The popup page holds this text; "" for no page, and for the kinds
        // that carry a text the text itself (checked whole).
        const char* html;
        const char* reference; // the reference's book, chapter and verse, or "" for none
    };
    const Case cases[] = {
        {"vellumry://edition/F-0", "footnote", "A footnote about love.", ""},
        {"F-0", "footnote", "A footnote about love.", ""},
        {"f-0", "", "", ""}, // the prefix is case-sensitive
        {"F-7", "footnote", "", ""},
        {"F-x", "footnote", "", ""},
        {"F-", "footnote", "", ""},
        {"F-99999999999999999999", "footnote", "", ""},
        {"E-0", "extended", "An extended note.", ""},
        {"X-0", "crossRef", "Romans 5:8", ""},
        {"X-1", "crossRef", "", ""},
        {"R-0", "reference", "For God so loved the world", "JHN 3 16"},
        {"L-0", "linkRef", "For God so loved the world", "JHN 3 16"},
        {"R-1", "reference", "", "XYZ 1 1"},  // a book the collection lacks
        {"R-2", "reference", "", "JHN 40 1"}, // a chapter the book lacks
        {"R-9", "reference", "", ""},
        {"G-0-0", "glossary", "favour not earned", ""},
        {"G-0", "glossary", "favour not earned", ""}, // 0 for both indexes
        {"G-1-0", "glossary", "", ""},                // no second collection
        {"G-0-5", "glossary", "", ""},
        {"I-0", "illustration", "picture.jpg", ""},
        {"I-3", "illustration", "", ""},
        {"V-3", "verseLink", "3", ""},
        {"N-0", "noteAnnotation", "My own note", ""},
        {"N-4", "noteAnnotation", "", ""},
        {"Q-1", "", "", ""},
        {"", "", "", ""},
    };
    const std::string carriesText[] = {"verseLink"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Each address starts with its own empty set, so nothing found for one case can reach the
        // next.
        ALSLinks popupLinks;
        const AISPopupHandlerResult result = handler->shouldOverrideUrlLoading(c.address, &pageLinks, popupLinks, true);
        EXPECT_EQ(result.getAnnotationType(), c.kind);
        // A verse link returns its text as it stands, so V-3 must give exactly "3". Comparing
        // whole strings also proves that a failed lookup returns no page at all, not an empty
        // frame.
        if (std::string(c.html).empty() || c.kind == carriesText[0]) {
            EXPECT_EQ(result.getHtml(), c.html);
        } else {
            // The other kinds return a complete page, so the expected text is searched for inside
            // it and the html tag shows that the frame is there.
            EXPECT_NE(result.getHtml().find(c.html), std::string::npos) << result.getHtml();
            EXPECT_NE(result.getHtml().find("<html"), std::string::npos);
        }
        if (std::string(c.reference).empty()) {
            EXPECT_FALSE(result.getReference().has_value());
        } else {
            ASSERT_TRUE(result.getReference().has_value());
            const ALSReference& reference = *result.getReference();
            // Book, chapter and verse are joined with spaces to match the table, as in "JHN 3 16".
            EXPECT_EQ(reference.getBookId().value_or("") + " " + std::to_string(reference.getChapterNumber()) + " " +
                          reference.getVerseRange(),
                      c.reference);
        }
        // The annotation is set when a note was found: N-0 has one, while N-4 keeps its kind but
        // has none.
        EXPECT_EQ(result.getAnnotation() != nullptr, std::string(c.kind) == "noteAnnotation" && *c.html != '\0');
        EXPECT_FALSE(result.hasLayoutMode());
    }
}

TEST_F(PopupHandlerTest, referencePopupLoadsTheBookOnDemandAndTakesTheLaunchIconSetting) {
    // The book must start unloaded, or the check after the loop would prove nothing about loading
    // on demand.
    EXPECT_FALSE(john->isLoaded());
    // Going from true to false shows that each call sets the flag anew on the shared writer and
    // does not leave it on.
    for (const bool showLaunchIcon : {true, false}) {
        ALSLinks popupLinks;
        const AISPopupHandlerResult result =
            handler->shouldOverrideUrlLoading("R-0", &pageLinks, popupLinks, showLaunchIcon);
        EXPECT_FALSE(result.getHtml().empty());
        EXPECT_EQ(writer->isLaunchIconDisplayed(), showLaunchIcon);
    }
    EXPECT_TRUE(john->isLoaded());
    EXPECT_EQ(handler->getAnnotations(), nullptr) << "no current book";
}

TEST_F(PopupHandlerTest, audioClipNamesAPlainFileDecodedOnceAndADigitsOnlyTextIsTheEditButton) {
    struct Case {
        const char* address;
        const char* kind;
        const char* html;
    };
    // The name is judged after decoding: "..%2Fsecret.mp3" becomes "../secret.mp3" and is refused
    // with an empty kind. Slashes, backslashes, control characters and the names "." and ".." are
    // refused, but dots inside a name are allowed. Decoding happens once, so "%252E" ends as the
    // plain text "%2E" and is not a dot.
    const Case cases[] = {
        {"A-12", "edit", "12"},
        {"A-0", "edit", "0"},
        {"A-clip7.mp3", "audioclip", "clip7.mp3"},
        {"vellumry://edition/A-clip7.mp3", "audioclip", "clip7.mp3"},
        {"A-", "audioclip", ""},
        {"A-my%20clip.mp3", "audioclip", "my clip.mp3"},
        {"A-%252E%252E", "audioclip", "%2E%2E"}, // decoded once only
        {"A-..%2Fsecret.mp3", "", ""},
        {"A-%2E%2E%2Fsecret.mp3", "", ""},
        {"A-sub%5Cclip.mp3", "", ""},
        {"A-..", "", ""},
        {"A-.", "", ""},
        {"A-clip%0A.mp3", "", ""},
        {"A-part..two.mp3", "audioclip", "part..two.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ALSLinks popupLinks;
        const AISPopupHandlerResult result = handler->shouldOverrideUrlLoading(c.address, &pageLinks, popupLinks, true);
        EXPECT_EQ(result.getAnnotationType(), c.kind);
        EXPECT_EQ(result.getHtml(), c.html);
    }
}

TEST_F(PopupHandlerTest, contentsItemsGiveAReferenceWithItsLayoutOrAScreen) {
    ALSContentsScreen screen("s1");
    // The items are used again after later ones are added, so the test relies on the list leaving
    // earlier items where they are. Their order gives the addresses I-0 to I-3.
    ALSContentsItems& items = library->getContents().getItems();
    ALSContentsItem& withLayout = items.add("t1");
    withLayout.setLinkType(ALSLinkType::LINK_TO_REFERENCE);
    withLayout.setLinkTarget("JHN.3.16");
    withLayout.setTargetLayout(ALSLayoutConfig(ALSLayoutMode::TWO_PANE));
    ALSContentsItem& plain = items.add("t2");
    plain.setLinkType(ALSLinkType::LINK_TO_REFERENCE);
    plain.setLinkTarget("ROM.5");
    ALSContentsItem& toScreen = items.add("t3");
    toScreen.setLinkType(ALSLinkType::LINK_TO_SCREEN);
    toScreen.setLinkTarget("s2");
    // No link type or target is set on this item, which makes I-3 an address that finds an item
    // but leads nowhere.
    ALSContentsItem& nothing = items.add("t4");
    for (ALSContentsItem* item : {&withLayout, &plain, &toScreen, &nothing}) {
        screen.getItems().add(*item);
    }
    // The starting layout must differ from the one in the first item, so that the change seen
    // below can come only from following the link.
    ASSERT_EQ(library->getConfig().getLayoutMode(), ALSLayoutMode::SINGLE_PANE);

    const AISPopupHandlerResult first = handler->contentsLinkUrl("vellumry://edition/I-0", &screen);
    EXPECT_EQ(first.getAnnotationType(), "reference");
    ASSERT_TRUE(first.hasLayoutMode());
    EXPECT_EQ(*first.getLayoutMode(), ALSLayoutMode::TWO_PANE);
    // Following the link has a side effect: the library's own layout is switched as well as being
    // named in the result.
    EXPECT_EQ(library->getConfig().getLayoutMode(), ALSLayoutMode::TWO_PANE) << "changed before the result";
    ASSERT_TRUE(first.getReference().has_value());
    EXPECT_EQ(first.getReference()->getBookId(), "JHN");
    EXPECT_EQ(first.getReference()->getChapterNumber(), 3);

    // This item has no layout of its own, so the result must say so and not repeat the library's
    // current one.
    const AISPopupHandlerResult second = handler->contentsLinkUrl("I-1", &screen);
    EXPECT_EQ(second.getAnnotationType(), "reference");
    EXPECT_FALSE(second.hasLayoutMode());
    EXPECT_EQ(second.getReference()->getBookId(), "ROM");

    struct Case {
        const char* address;
        bool withScreen;
        const char* kind;
        const char* html;
    };
    // The index is made from the digits alone, so "I-x2" means item 2. An item without a link, an
    // index past the end, another prefix or a null screen all give "unknown" with no text.
    const Case cases[] = {
        {"I-2", true, "screen", "s2"}, {"I-x2", true, "screen", "s2"}, // other characters dropped
        {"I-3", true, "unknown", ""},  {"I-9", true, "unknown", ""},
        {"F-0", true, "unknown", ""},  {"I-0", false, "unknown", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const AISPopupHandlerResult result = handler->contentsLinkUrl(c.address, c.withScreen ? &screen : nullptr);
        EXPECT_EQ(result.getAnnotationType(), c.kind);
        EXPECT_EQ(result.getHtml(), c.html);
    }
}

TEST_F(PopupHandlerTest, formattedReferenceUsesTheSeparatorFeature) {
    struct Case {
        const char* separator;
        const char* reference;
        const char* title;
    };
    // An empty separator falls back to the colon. "JHN 2" has no verses, so no separator is added
    // after the chapter.
    const Case cases[] = {
        {".", "JHN 2:3-5", "John 2.3-5"},
        {"", "JHN 2:3-5", "John 2:3-5"},
        {"", "JHN 2", "John 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        library->getConfig().getFeatures().setValue("ref-chapter-verse-separator", c.separator);
        EXPECT_EQ(handler->getFormattedReference(ALSReference(c.reference)), c.title);
    }
}

TEST_F(PopupHandlerTest, bookGroupHeadingsComeOnceAtTheStartOfEachRun) {
    ALSBook& a1 = collection->addBook("AA1");
    a1.setGroup("Old Testament");
    ALSBook& a2 = collection->addBook("AA2");
    a2.setGroup("Old Testament");
    ALSBook& b = collection->addBook("BB1");
    b.setGroup("New Testament");
    ALSBook& none = collection->addBook("NN1");

    // The handler remembers the last group it gave, so a new list has to begin by clearing it.
    handler->setCurrentBookGroup("");
    // Each call depends on the group left by the one before. A braced list is evaluated from left
    // to right, which keeps the books in order: AA1 opens the first group, AA2 repeats it and gets
    // nothing, BB1 opens the next, and NN1 has no group.
    const std::vector<std::string> listed = {
        handler->getBookGroupString(a1, true), handler->getBookGroupString(a2, true),
        handler->getBookGroupString(b, true), handler->getBookGroupString(none, true)};
    EXPECT_EQ(listed, (std::vector<std::string>{"Old Testament", "", "New Testament", ""}));
    // Clearing the group again makes AA1 the start of a run, so the empty answer can only come
    // from passing false.
    handler->setCurrentBookGroup("");
    EXPECT_EQ(handler->getBookGroupString(a1, false), "");

    // The id is a fixed prefix plus the group name with underscores for spaces. A blank name gives
    // no id, not a bare prefix.
    EXPECT_EQ(AISPopupHandler::getBookGroupStringId("Old Testament"), "Book_Group_Old_Testament");
    EXPECT_EQ(AISPopupHandler::getBookGroupStringId("   "), "");
    EXPECT_EQ(AISPopupHandler::getBookGroupStringId(""), "");
}

TEST_F(PopupHandlerTest, downloadingMessageNamesTheCurrentBookAndTheChapter) {
    // The book name comes from the library's current book, while the chapter number comes from the
    // audio, which is added for chapter 3 on the next line.
    library->setCurrentBook(john);
    ALSAudioInfo& audio = john->addAudio(3);
    ALCTranslationMappings& strings = library->getConfig().getTranslationMappings();
    // The chapter placeholder appears twice to show that every occurrence is replaced.
    strings.addOrModifyTranslation("en", "Audio_Downloading", "Downloading %book %chapter... (%chapter)");
    strings.setLanguage("en");
    EXPECT_EQ(handler->getDownloadingMessage(audio), "Downloading John 3... (3)");

    // This library has neither the translated string nor a current book, and the message must then
    // be empty.
    AISAppLibraryIOS bare("");
    bare.addBookCollection("C01");
    AISPopupHandler withoutString(bare, *writer, factory, "C01");
    EXPECT_EQ(withoutString.getDownloadingMessage(audio), "");
}

} // namespace
