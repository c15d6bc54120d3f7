// What the scripture reader completes once the whole app definition is read.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

#include "common/config/ALCAudioSources.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/config/ConfigTestSupport.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

using vellumry::test::readConfigBody;

namespace {

std::optional<std::string> fontOf(const ALCStyles& styles, const char* name) {
    const ALCStyle* style = styles.getStyle(name);
    return style != nullptr ? style->getPropertyValue("font-family") : std::optional<std::string>("(no style)");
}

} // namespace

TEST(ScriptureConfigEndOfDocument, loneSilentAudioSource_goesWithoutChapterAudio) {
    struct Case {
        const char* body;
        std::size_t sources;
    };
    const Case cases[] = {
        {R"(<audio-source id="n1" type="none"/><books id="C01"><book id="GEN"/></books>)", 0},
        {R"(<audio-source id="n1" type="none"/><books id="C01"><book id="GEN"><audio chapter="1"/></book></books>)", 1},
        {R"(<audio-source id="a1" type="assets"/><books id="C01"/>)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ALSAppLibrary library("");
        ASSERT_TRUE(readConfigBody(library, c.body).read);
        EXPECT_EQ(library.getConfig().getAudioSources().size(), c.sources);
    }
}

TEST(ScriptureConfigEndOfDocument, customStyles_becomeMarkers) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<styles>
        <style name="span.zwj" category="custom" type="character"/>
        <style name="div.zq.zs" category="Custom" type="paragraph"/>
        <style name="span.z two" category="custom" type="character"/>
        <style name="span.zn" category="custom" type="none"/>
        <style name="div.zt" category="text" type="paragraph"/>
        <style name="div.q1" category="custom" type="character"/>
      </styles><books id="C01"/>)")
                    .read);
    const ALSMarkers& markers = library.getConfig().getMarkers();
    ASSERT_TRUE(markers.hasMarker("zwj"));
    EXPECT_TRUE(markers.getFromName("zwj")->hasMarkerType(ALSSfmMarkerType::INLINE));
    ASSERT_TRUE(markers.hasMarker("zqzs"));
    EXPECT_TRUE(markers.getFromName("zqzs")->hasMarkerType(ALSSfmMarkerType::PARAGRAPH));
    EXPECT_FALSE(markers.hasMarker("z two"));
    EXPECT_FALSE(markers.hasMarker("ztwo"));
    EXPECT_FALSE(markers.hasMarker("zn"));
    EXPECT_FALSE(markers.hasMarker("zt"));
    // An existing marker keeps its definition.
    EXPECT_FALSE(markers.getFromName("q1")->hasMarkerType(ALSSfmMarkerType::INLINE));
}

TEST(ScriptureConfigEndOfDocument, bodyDirection_turnsEveryCollectionRightToLeft) {
    struct Case {
        const char* name;
        const char* books;
        bool rtl;
    };
    const Case cases[] = {
        {"no text direction anywhere", R"(<books id="C01"/><books id="C02"/>)", true},
        {"one in a book", R"(<books id="C01"/><books id="C02"><book id="GEN"><styles-info><text-direction value="LTR"/></styles-info></book></books>)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSAppLibrary library("");
        const std::string body =
            std::string(R"(<styles><style name="body"><style-decl property="direction" value="rtl"/></style></styles>)") +
            c.books;
        ASSERT_TRUE(readConfigBody(library, body).read);
        for (const ALSBookCollection& collection : library.getBookCollections()) {
            SCOPED_TRACE(collection.getId());
            EXPECT_EQ(collection.getStylesInfo().isTextDirectionRTL(), c.rtl);
        }
    }
}

TEST(ScriptureConfigEndOfDocument, documentWithoutCollections_failsAtTheEnd) {
    ALSAppLibrary library("");
    const auto reading = readConfigBody(library, R"(<markers><marker name="zz" type="paragraph"/></markers>)");
    EXPECT_FALSE(reading.read);
    EXPECT_NE(reading.error.find("book collection"), std::string::npos) << reading.error;
    EXPECT_TRUE(library.getConfig().getMarkers().hasMarker("zz"));
}

TEST(ScriptureConfigEndOfDocument, interfaceStyles_takeTheFontOfTheirLevel) {
    const std::string body = R"(<font family="Font F"><filename>f.ttf</filename></font>
        <styles>
          <style name="ui.song.title"><style-decl property="font-size" value="20px"/></style>
          <style name="ui.song.number"><style-decl property="font-family" value="Own"/></style>
        </styles>
        <books id="C01">
          <styles-info><text-font family="Font G"/></styles-info>
          <styles><style name="ui.song.number"><style-decl property="font-family" value="Kept"/></style></styles>
          <book id="GEN"><styles-info><text-font family="Font H"/></styles-info></book>
          <book id="EXO"/>
        </books>)";
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, body).read);

    const ALCStyles& app = library.getConfig().getStyles();
    EXPECT_EQ(fontOf(app, "ui.song.title"), "Font F");
    EXPECT_EQ(app.getStyle("ui.song.title")->getPropertyValue("font-size"), "20px");
    EXPECT_EQ(fontOf(app, "ui.song.number"), "Own");
    EXPECT_EQ(fontOf(app, "ui.search.entry-text"), "Font F");

    ALSBookCollection& collection = *library.getFirstBookCollection();
    const ALCStyles& collectionStyles = collection.getStylesInfo().getStyles();
    EXPECT_EQ(fontOf(collectionStyles, "ui.song.title"), "Font G");
    EXPECT_EQ(collectionStyles.getStyle("ui.song.title")->getPropertyValue("font-size"), "20px");
    EXPECT_EQ(fontOf(collectionStyles, "ui.song.number"), "Kept");

    const ALCStyles& bookStyles = collection.getBook("GEN")->getStylesInfo().getStyles();
    EXPECT_EQ(fontOf(bookStyles, "ui.song.title"), "Font H");
    EXPECT_EQ(bookStyles.getStyle("ui.song.title")->getPropertyValue("font-size"), "20px");
    EXPECT_EQ(fontOf(bookStyles, "ui.song.number"), "Font H");
    // A book that defers to its collection gets no styles of its own.
    EXPECT_EQ(collection.getBook("EXO")->getStylesInfo().getStyles().size(), 0U);

    ALSAppLibrary builder("");
    builder.setIsFolvane(true);
    ASSERT_TRUE(readConfigBody(builder, body).read);
    EXPECT_EQ(fontOf(builder.getConfig().getStyles(), "ui.song.title"), std::nullopt);
}
