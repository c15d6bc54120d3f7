// Layouts, markers, footers and the records the common reader fills, as the
// scripture reader directs them.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

#include "common/config/ALCImages.h"
#include "common/config/ALCMetadata.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/ALCChanges.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutItem.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/config/ConfigTestSupport.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::readConfigBody;

// An unknown default such as "three" and a missing one both give SINGLE_PANE. A layout without the
// enabled attribute is enabled; with it, "TRUE" counts whatever its case, while "yes" does not.
// The first row shows that the default mode may be a layout that is disabled.
TEST(ScriptureConfigElements, layouts_setDefaultEnabledFlagsAndPanes) {
    struct Case {
        const char* layouts;
        ALSLayoutMode defaultMode;
        bool twoPaneEnabled;
    };
    const Case cases[] = {
        {R"(<layouts default="two"><layout mode="two" enabled="false"/></layouts>)", ALSLayoutMode::TWO_PANE, false},
        {R"(<layouts default="verse-by-verse"><layout mode="two" enabled="TRUE"/></layouts>)",
         ALSLayoutMode::VERSE_BY_VERSE, true},
        {R"(<layouts default="three"><layout mode="two" enabled="yes"/></layouts>)", ALSLayoutMode::SINGLE_PANE,
         false},
        {R"(<layouts><layout mode="two"/><layout enabled="false"/></layouts>)", ALSLayoutMode::SINGLE_PANE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layouts);
        ALSAppLibrary library("");
        ASSERT_TRUE(readConfigBody(library, std::string(c.layouts) + "<books/>").read);
        ALSLayoutsConfig& layouts = library.getConfig().getLayoutsConfig();
        EXPECT_EQ(layouts.getDefaultLayoutMode(), c.defaultMode);
        EXPECT_EQ(layouts.getLayoutConfig(ALSLayoutMode::TWO_PANE)->isEnabled(), c.twoPaneEnabled);
        // Three layouts exist in each row although the rows name at most one mode, so modes the
        // document leaves out still have a configuration. The layout element without a mode adds
        // none.
        EXPECT_EQ(layouts.size(), 3U);
    }
}

// The layouts come before the books, so a pane given by name can be matched only once the
// collections have been read. "Other" then turns into the id C02.
TEST(ScriptureConfigElements, layoutCollections_addPanesResolvedByCollection) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<layouts><layout mode="verse-by-verse">
          <layout-collection id="C01"/>
          <layout-collection name="Other" type="notes"/>
          <layout-collection name="NoSuchBible" type="strange"/>
          <layout-collection/>
          <features type="layout"><feature name="shown" value="2"/></features>
        </layout></layouts>
        <books id="C01"/><books id="C02"><book-collection-name>Other</book-collection-name></books>)")
                    .read);
    const ALSLayoutConfig& layout = *library.getConfig().getLayoutsConfig().getLayoutConfig(ALSLayoutMode::VERSE_BY_VERSE);
    // Four elements give three panes, because the one with neither id nor name is skipped.
    ASSERT_EQ(layout.getItems().size(), 3U);
    EXPECT_EQ(layout.getItems().get(0)->getBookCollectionId(), "C01");
    EXPECT_EQ(layout.getItems().get(0)->getType(), ALSLayoutItemType::MAIN);
    EXPECT_EQ(layout.getItems().get(1)->getBookCollectionId(), "C02");
    EXPECT_EQ(layout.getItems().get(1)->getType(), ALSLayoutItemType::NOTES);
    // A name that matches no collection is kept as it stands in place of the id. The pane is not
    // dropped, and its unknown type "strange" gives MAIN, the same as a missing type.
    EXPECT_EQ(layout.getItems().get(2)->getBookCollectionId(), "NoSuchBible");
    EXPECT_EQ(layout.getItems().get(2)->getType(), ALSLayoutItemType::MAIN);
    EXPECT_EQ(layout.getFeatures().getValue("shown"), "2");
}

// The style type of a marker determines its set of marker types. "none" and an unknown word both
// give an empty set but stay distinct: the first has the style type NONE, the second has no style
// type.
TEST(ScriptureConfigElements, markers_takeTheSetOfTheirStyleType) {
    struct Case {
        const char* type;
        std::optional<ALCStyleType> styleType;
        vellumry::SfmMarkerTypeSet types;
    };
    const Case cases[] = {
        {"character", ALCStyleType::CHARACTER_STYLE,
         {ALSSfmMarkerType::CHARACTER_STYLING, ALSSfmMarkerType::INLINE}},
        {"paragraph", ALCStyleType::PARAGRAPH_STYLE, {ALSSfmMarkerType::PARAGRAPH}},
        {"none", ALCStyleType::NONE, {}},
        {"other", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ALSAppLibrary library("");
        ASSERT_TRUE(
            readConfigBody(library, std::string(R"(<markers><marker name="zx" type=")") + c.type +
                                        R"("/><marker name="zy"/></markers><books/>)")
                .read);
        const ALSMarker* marker = library.getConfig().getMarkers().getFromName("zx");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getStyleType(), c.styleType);
        EXPECT_EQ(marker->getMarkerTypes(), c.types);
        // The type attribute is required for a marker to be registered at all: zy has none and is
        // skipped, while zx is kept even with the unknown type "other".
        EXPECT_FALSE(library.getConfig().getMarkers().hasMarker("zy"));
    }
}

// Footers are collected one after the other, so the second English text is added beside the first
// and does not replace it. A missing language is stored as an empty string, unlike collection
// names, which use "default".
TEST(ScriptureConfigElements, footers_keepTheirInlineMarkupPerLanguage) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<contents-filename>menu.xml</contents-filename>
        <books id="C01">
          <footer lang="en">Text <b>bold <i>both</i></b>, <a href="https://example.org/?a=1&amp;b=&quot;2&quot;">link</a> end\nnext</footer>
          <footer>No language</footer>
          <footer lang="en">Second</footer>
          <book id="GEN"><footer lang="fr">Le <u>livre</u></footer></book>
        </books>
        <footer lang="en">Nowhere</footer>)")
                    .read);
    ALSBookCollection& collection = *library.getFirstBookCollection();
    ALSFooter& footer = collection.getFooter();
    // The three are those directly inside C01. The French one belongs to GEN, and the last one,
    // outside the collection, must not be counted here.
    ASSERT_EQ(footer.size(), 3U);
    EXPECT_EQ(footer.at(0)->getLanguage(), "en");
    // Entities in the link are decoded by the XML parser, so they have to be escaped again when
    // the tag is written back as text. The input is a raw string, where \n is a backslash and a
    // letter; the expected value has a real line feed in that place.
    EXPECT_EQ(footer.at(0)->getText(),
              "Text <b>bold <i>both</i></b>, <a href=\"https://example.org/?a=1&amp;b=&quot;2&quot;\">link</a> end\nnext");
    EXPECT_EQ(footer.at(1)->getLanguage(), "");
    EXPECT_EQ(footer.at(1)->getText(), "No language");
    EXPECT_EQ(footer.at(2)->getText(), "Second");
    EXPECT_EQ(collection.getFirstBook()->getFooter().getString("fr"), "Le <u>livre</u>");
    EXPECT_EQ(library.getContents().getFilename(), "menu.xml");
}

TEST(ScriptureConfigElements, commonRecords_landInTheBookOrCollectionThatHoldsThem) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(
        <changes type="sync"><change name="Sync rule"><find>a</find><replace>b</replace></change></changes>
        <colors type="books"><color name="BookColor"><color-mapping theme="Normal" value="#123456"/></color></colors>
        <styles><style name="div.app-only"><style-decl property="color" value="red"/></style></styles>
        <books id="C01">
          <meta name="copyright" content="Collection copyright"/>
          <styles><style name="div.mt"><style-decl property="font-size" value="140%"/></style></styles>
          <book id="GEN">
            <meta name="copyright" content="Book copyright"/>
            <styles><style name="div.mt"><style-decl property="font-size" value="160%"/></style></styles>
            <images type="illustration"><image filename="map.png"/></images>
          </book>
          <book id="EXO"/>
        </books>)")
                    .read);
    ALSConfig& config = library.getConfig();
    EXPECT_EQ(config.getSyncChanges().size(), 1U);
    EXPECT_TRUE(config.getBookColorDefs().hasColorDef("BookColor"));
    EXPECT_NE(config.getStyles().getStyle("div.app-only"), nullptr);
    // 150% appears nowhere in the input, so it is the configuration's own value. The 140% of the
    // collection and the 160% of the book must leave it alone.
    EXPECT_EQ(config.getStyles().getStyle("div.mt")->getPropertyValue("font-size"), "150%");

    ALSBookCollection& collection = *library.getFirstBookCollection();
    EXPECT_EQ(collection.getMetadata().getItemContent("copyright"), "Collection copyright");
    EXPECT_EQ(collection.getStylesInfo().getStyles().getStyle("div.mt")->getPropertyValue("font-size"), "140%");
    ALSBook& genesis = *collection.getBook("GEN");
    EXPECT_EQ(genesis.getMetadata().getItemContent("copyright"), "Book copyright");
    EXPECT_EQ(genesis.getStylesInfo().getStyles().getStyle("div.mt")->getPropertyValue("font-size"), "160%");
    // A style sheet inside the book is enough to stop it from using the defaults, without a
    // styles-info element. EXO, read after it, is not affected.
    EXPECT_FALSE(genesis.getStylesInfo().isUseDefaults());
    EXPECT_TRUE(collection.getBook("EXO")->getStylesInfo().isUseDefaults());
    ASSERT_EQ(genesis.getImages().size(), 1U);
}
