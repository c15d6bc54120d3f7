#include "scripture/parser/sfm/ALSMarkers.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using M = ALSSfmMarkerType;
using vellumry::SfmMarkerTypeSet;

ALSMarkers defaultMarkers() {
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    return markers;
}

// Default markers that satisfy the test, sorted.
template <typename Predicate>
std::vector<std::string> markersWhere(const ALSMarkers& markers, Predicate predicate) {
    std::vector<std::string> found;
    for (const auto& [text, marker] : markers) {
        if (predicate(marker)) {
            found.push_back(text);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

TEST(ALSMarkers, addDefaultUsfmMarkers_registersTheStandardMarkersAndTheAddedOnes) {
    const ALSMarkers markers = defaultMarkers();
    // 192 standard markers, ten that real files need (toca1-3, ztoc4, nb,
    // imt3, imt4, is3, io4, iqt) and 58 of USFM 3 (milestones, a page break,
    // sidebars, ruby, links, list parts and further levels).
    EXPECT_EQ(markers.size(), 260u);
    for (const auto& [text, marker] : markers) {
        SCOPED_TRACE(text);
        EXPECT_EQ(marker.getMarker(), text);
        EXPECT_FALSE(marker.getMarkerTypes().empty());
        EXPECT_TRUE(marker.getStyleType().has_value());
        EXPECT_FALSE(marker.isCustom());
        EXPECT_EQ(marker.getName(), "");
    }
}

TEST(ALSMarkers, addDefaultUsfmMarkers_givesEachRowItsStyleAndRoles) {
    struct Row {
        std::string marker;
        ALCStyleType styleType;
        SfmMarkerTypeSet types;
    };
    const ALCStyleType none = ALCStyleType::NONE;
    const ALCStyleType paragraph = ALCStyleType::PARAGRAPH_STYLE;
    const ALCStyleType character = ALCStyleType::CHARACTER_STYLE;
    // One marker of every row of the table.
    const std::vector<Row> rows = {
        {"id", none, {M::ID}},
        {"toc3", none, {M::BOOK_HEADER}},
        {"st", paragraph, {M::MAJOR_TITLE}},
        {"mte2", paragraph, {M::MAJOR_TITLE, M::ENDING}},
        {"iex", paragraph, {M::PARAGRAPH, M::INTRODUCTION}},
        {"is2", paragraph, {M::SECTION_HEADING, M::INTRODUCTION}},
        {"imte", paragraph, {M::SECTION_HEADING, M::INTRODUCTION, M::ENDING}},
        {"ili2", paragraph, {M::LIST, M::INTRODUCTION}},
        {"iqr", paragraph, {M::POETRY, M::INTRODUCTION}},
        {"ior", character, {M::INTRODUCTION, M::REFERENCE, M::INLINE}},
        {"mi", paragraph, {M::PARAGRAPH}},
        {"ms2", paragraph, {M::SECTION_HEADING}},
        {"mr", paragraph, {M::SECTION_HEADING, M::REFERENCE}},
        {"sr", paragraph, {M::SECTION_HEADING}},
        {"r", paragraph, {M::SECTION_HEADING, M::REFERENCE}},
        {"rq", character, {M::INLINE, M::REFERENCE}},
        {"sp", paragraph, {M::SECTION_HEADING}},
        {"lh", paragraph, {M::PARAGRAPH}},
        {"li4", paragraph, {M::LIST}},
        {"lf", paragraph, {M::PARAGRAPH}},
        {"qd", paragraph, {M::POETRY}},
        {"qac", character, {M::INLINE}},
        {"qs", character, {M::SPECIAL_TEXT, M::INLINE}},
        {"periph", none, {M::COMMENT}},
        {"b", none, {M::BLANK_LINE}},
        {"ib", none, {M::BLANK_LINE, M::INTRODUCTION}},
        {"sd2", none, {M::BLANK_LINE}},
        {"c", none, {M::CHAPTER_NUMBER}},
        {"v", none, {M::VERSE_NUMBER}},
        {"va", character, {M::CHARACTER_STYLING, M::INLINE}},
        {"cp", none, {M::CHAPTER_CHARACTER}},
        {"fw", none, {M::FOOTNOTE, M::INLINE}},
        {"xdc", none, {M::CROSS_REF, M::INLINE}},
        {"ef", none, {M::FOOTNOTE, M::INLINE}},
        {"ex", none, {M::CROSS_REF, M::INLINE}},
        {"w", none, {M::GLOSSARY, M::INLINE}},
        {"fig", none, {M::ILLUSTRATION, M::INLINE}},
        {"vp", character, {M::SPECIAL_TEXT, M::INLINE}},
        {"ul", character, {M::CHARACTER_STYLING, M::INLINE}},
        {"tr", none, {M::TABLE}},
        {"tcr4", character, {M::TABLE, M::INLINE}},
        {"zhr", none, {M::HORIZONTAL_LINE}},
        {"zbr", none, {M::INLINE}},
        {"zs", none, {M::INVISIBLE}},
        {"zuli3", none, {M::LIST_ITEM}},
        {"imgme", none, {M::STORY}},
        {"video", none, {M::VIDEO}},
        {"toca2", none, {M::BOOK_HEADER}},
        {"ztoc4", none, {M::BOOK_HEADER}},
        {"nb", paragraph, {M::PARAGRAPH}},
        {"imt4", paragraph, {M::SECTION_HEADING, M::INTRODUCTION}},
        {"is3", paragraph, {M::SECTION_HEADING, M::INTRODUCTION}},
        {"io4", paragraph, {M::PARAGRAPH, M::INTRODUCTION}},
        {"iqt", character, {M::SPECIAL_TEXT, M::INLINE}},
        {"pb", none, {M::COMMENT, M::INLINE}},
        // USFM 3 cells of any column and span, centred or not, read as the
        // cells of the rows.
        {"thc1", character, {M::TABLE, M::INLINE}},
        {"tcc4", character, {M::TABLE, M::INLINE}},
        {"th5", character, {M::TABLE, M::INLINE}},
        {"tcr12", character, {M::TABLE, M::INLINE}},
        {"tc1-2", character, {M::TABLE, M::INLINE}},
        {"thr3-1000", character, {M::TABLE, M::INLINE}},
    };
    const ALSMarkers markers = defaultMarkers();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marker);
        const ALSMarker* marker = markers.getFromName(row.marker);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getStyleType(), row.styleType);
        EXPECT_EQ(marker->getMarkerTypes(), row.types);
        EXPECT_EQ(markers.getMarkerTypes(row.marker), row.types);
    }
}

TEST(ALSMarkers, defaultTable_inlineMarkersAreExactlyTheTextLevelOnes) {
    const ALSMarkers markers = defaultMarkers();
    const std::vector<std::string> expected = sorted({
        "ior", "rq", "qac", "qs", "va",
        "f", "fe", "fr", "fk", "fq", "fqa", "fl", "fp", "fv", "ft", "fdc", "fm", "fw", "ef",
        "x", "xo", "xk", "xq", "xt", "xta", "xot", "xnt", "xdc", "ex",
        "w", "fig",
        "add", "bk", "dc", "k", "nd", "ord", "pn", "qt", "sig", "sls", "tl", "wj", "vp", "iqt",
        "em", "bd", "it", "bdit", "no", "sc", "ul",
        "th1", "th2", "th3", "th4", "thr1", "thr2", "thr3", "thr4",
        "tc1", "tc2", "tc3", "tc4", "tcr1", "tcr2", "tcr3", "tcr4",
        "zbr",
        // USFM 3: milestones, a category, ruby, links, superscript, list
        // parts, names, word lists, references and note parts.
        "qt-s", "qt-e", "qt1-s", "qt1-e", "qt2-s", "qt2-e", "qt3-s", "qt3-e", "qt4-s", "qt4-e", "qt5-s", "qt5-e",
        "ts", "ts-s", "ts-e", "zaln-s", "zaln-e", "cat", "rb", "jmp", "sup", "ca", "litl", "lik", "liv", "liv1",
        "liv2", "liv3", "png", "addpn", "wg", "wh", "wa", "wl", "ref", "xop", "efm", "pb",
    });
    EXPECT_EQ(markersWhere(markers, [](const ALSMarker& m) { return m.isInline(); }), expected);
}

TEST(ALSMarkers, defaultTable_headingsAndTitlesAreTheListedOnes) {
    const ALSMarkers markers = defaultMarkers();
    EXPECT_EQ(markersWhere(markers, [](const ALSMarker& m) { return m.hasMarkerType(M::SECTION_HEADING); }),
              sorted({"imt", "imt1", "imt2", "imt3", "imt4", "is", "is1", "is2", "is3", "imte", "imte1", "imte2", "ms", "ms1", "ms2", "ms3",
                      "mr", "s", "s1", "s2", "s3", "s4", "sr", "r", "d", "sp"}));
    EXPECT_EQ(markersWhere(markers, [](const ALSMarker& m) { return m.hasMarkerType(M::MAJOR_TITLE); }),
              sorted({"mt", "mt1", "mt2", "mt3", "mt4", "st", "mte", "mte1", "mte2"}));
    EXPECT_EQ(markersWhere(markers, [](const ALSMarker& m) { return m.hasMarkerType(M::COMMENT); }),
              sorted({"rem", "sts", "usfm", "ide", "restore", "periph", "ie", "pb"}));
    EXPECT_EQ(markersWhere(markers, [](const ALSMarker& m) { return m.hasMarkerType(M::BOOK_HEADER); }),
              sorted({"h", "h1", "h2", "toc1", "toc2", "toc3", "toca1", "toca2", "toca3", "ztoc4"}));
}

// Every marker that the World English Bible's USFM files use has a role,
// except "cl", which the chapter writer recognises by name inside a chapter.
TEST(ALSMarkers, defaultTable_definesEveryMarkerOfTheWorldEnglishBible) {
    const std::vector<std::string> corpusMarkers = {
        "add", "b", "bk", "c", "cp", "d", "f", "fq", "fqa", "fr", "ft", "h", "id", "ide", "ili", "ili2", "ip", "is",
        "it", "k", "li", "m", "mi", "ms", "mt", "mt2", "mt3", "mte", "nb", "p", "pc", "pi", "q", "q2", "qs", "s",
        "s2", "sp", "toc1", "toc2", "toc3", "v", "vp", "wj", "x", "xo", "xt", "ztoc4",
    };
    const ALSMarkers markers = defaultMarkers();
    for (const std::string& marker : corpusMarkers) {
        SCOPED_TRACE(marker);
        EXPECT_FALSE(markers.getMarkerTypes(marker).empty());
    }
    EXPECT_FALSE(markers.hasMarker("cl"));
}

TEST(ALSMarkers, unknownMarker_hasNoDefinitionAndNoRoles) {
    const ALSMarkers markers = defaultMarkers();
    // Names that only look like table cells: no column, column 0, a leading
    // zero, a backward or empty span, more columns than a page takes.
    for (const std::string marker : {"C", "V", "cl", "q5", "xyz", "", "p ", "tc", "th", "tc0", "tc01", "tcc",
                                     "tch1", "tc3-1", "tc2-2", "tc1-", "tc1-2-3", "Tc1", "tc1001", "tc1-1001"}) {
        SCOPED_TRACE("'" + marker + "'");
        EXPECT_EQ(markers.getFromName(marker), nullptr);
        EXPECT_FALSE(markers.hasMarker(marker));
        EXPECT_TRUE(markers.getMarkerTypes(marker).empty());
        for (const ALSSfmMarkerType type : ALSSfmMarkerType::values()) {
            EXPECT_FALSE(markers.isMarkerType(marker, type));
        }
        EXPECT_FALSE(ALSMarker::isInline(markers.getFromName(marker)));
        EXPECT_FALSE(ALSMarker::isParagraphStyle(markers.getFromName(marker)));
    }
}

TEST(ALSMarkers, markerTakesIndex_onlyForChapterVerseAndPage) {
    for (const std::string marker : {"c", "v", "page"}) {
        EXPECT_TRUE(ALSMarkers::markerTakesIndex(marker)) << marker;
    }
    for (const std::string marker : {"C", "vp", "cp", "va", "ca", "pages", "", "v "}) {
        EXPECT_FALSE(ALSMarkers::markerTakesIndex(marker)) << marker;
    }
}

TEST(ALSMarkers, add_replacesTheDefaultDefinitionInPlace) {
    ALSMarkers markers = defaultMarkers();
    const ALSMarker* before = markers.getFromName("p");
    ALSMarker& replaced = markers.add("p", ALCStyleType::CHARACTER_STYLE);
    EXPECT_EQ(&replaced, before);
    EXPECT_EQ(markers.size(), 260u);
    EXPECT_TRUE(markers.getMarkerTypes("p").empty());
    EXPECT_TRUE(ALSMarker::isInline(markers.getFromName("p")));
    EXPECT_FALSE(ALSMarker::isParagraphStyle(markers.getFromName("p")));

    ALSMarker& custom = markers.add("zcustom", ALCStyleType::PARAGRAPH_STYLE, {M::PARAGRAPH});
    custom.setCustom(true);
    EXPECT_TRUE(markers.isMarkerType("zcustom", M::PARAGRAPH));
    EXPECT_TRUE(markers.getFromName("zcustom")->isCustom());
}

TEST(ALSMarker, isInline_followsTheRolesWhenThereAreAnyElseTheStyle) {
    struct Case {
        std::string name;
        std::optional<ALCStyleType> styleType;
        std::optional<SfmMarkerTypeSet> types;
        bool inlineMarker;
        bool paragraphStyle;
    };
    const std::vector<Case> cases = {
        {"no style, no roles", std::nullopt, std::nullopt, false, false},
        {"character style, no roles", ALCStyleType::CHARACTER_STYLE, std::nullopt, true, false},
        {"paragraph style, no roles", ALCStyleType::PARAGRAPH_STYLE, std::nullopt, false, true},
        {"no style, inline role", ALCStyleType::NONE, SfmMarkerTypeSet{M::FOOTNOTE, M::INLINE}, true, false},
        {"character style, empty roles", ALCStyleType::CHARACTER_STYLE, SfmMarkerTypeSet{}, false, false},
        {"paragraph style, inline role", ALCStyleType::PARAGRAPH_STYLE, SfmMarkerTypeSet{M::INLINE}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSMarker marker("zz");
        if (c.styleType) {
            marker.setStyleType(*c.styleType);
        }
        if (c.types) {
            marker.setMarkerTypes(*c.types);
        }
        EXPECT_EQ(marker.isInline(), c.inlineMarker);
        EXPECT_EQ(ALSMarker::isInline(&marker), c.inlineMarker);
        EXPECT_EQ(ALSMarker::isParagraphStyle(&marker), c.paragraphStyle);
    }
    EXPECT_FALSE(ALSMarker::isInline(nullptr));
    EXPECT_TRUE(ALSMarker::getMarkerTypes(nullptr).empty());
}

TEST(ALSMarker, defaultRoles_answerForTheSubtleMarkers) {
    const ALSMarkers markers = defaultMarkers();
    EXPECT_TRUE(ALSMarker::isInline(markers.getFromName("f")));
    EXPECT_EQ(markers.getFromName("f")->getStyleType(), ALCStyleType::NONE);
    EXPECT_FALSE(ALSMarker::isInline(markers.getFromName("tr")));
    EXPECT_FALSE(ALSMarker::isParagraphStyle(markers.getFromName("v")));
    EXPECT_TRUE(ALSMarker::isParagraphStyle(markers.getFromName("q1")));
    EXPECT_FALSE(markers.getFromName("v")->hasMarkerType(M::INLINE));
    EXPECT_FALSE(ALSMarker("new").hasMarkerType(M::PARAGRAPH));
}

TEST(ALSSfmMarkerType, constants_areNamedByTheirTextInOrdinalOrder) {
    const std::vector<std::string> names = {
        "BLANK_LINE", "BOOK_HEADER", "CHAPTER_NUMBER", "CHAPTER_CHARACTER", "CHARACTER_STYLING", "COMMENT",
        "CROSS_REF", "ENDING", "FOOTNOTE", "GLOSSARY", "ID", "ILLUSTRATION", "INLINE", "INTRODUCTION",
        "INVISIBLE", "LIST", "LIST_ITEM", "MAJOR_TITLE", "PARAGRAPH", "POETRY", "REFERENCE", "SPECIAL_TEXT",
        "SECTION_HEADING", "TABLE", "VERSE_NUMBER", "HORIZONTAL_LINE", "STORY", "VIDEO",
    };
    const std::vector<ALSSfmMarkerType> values = ALSSfmMarkerType::values();
    ASSERT_EQ(values.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(values[i].ordinal(), static_cast<int>(i));
        EXPECT_EQ(values[i].getText(), names[i]);
        EXPECT_EQ(ALSSfmMarkerType::valueOf(names[i]), values[i]);
        EXPECT_EQ(ALSSfmMarkerType::fromString(names[i]), values[i]);
    }
    EXPECT_EQ(ALSSfmMarkerType::valueOf("paragraph"), std::nullopt);
    EXPECT_EQ(ALSSfmMarkerType::fromOrdinal(28), std::nullopt);
}

TEST(SfmMarkerTypeSet, holdsEachRoleOnceInOrdinalOrder) {
    SfmMarkerTypeSet types{M::VIDEO, M::BLANK_LINE, M::VIDEO};
    EXPECT_EQ(types.size(), 2u);
    EXPECT_TRUE(types.contains(M::VIDEO));
    EXPECT_FALSE(types.contains(M::INLINE));
    types.insert(M::INLINE);
    types.erase(M::BLANK_LINE);
    EXPECT_EQ(types.values(), (std::vector<ALSSfmMarkerType>{M::INLINE, M::VIDEO}));
    EXPECT_EQ(types, (SfmMarkerTypeSet{M::INLINE, M::VIDEO}));
    EXPECT_TRUE(SfmMarkerTypeSet{}.empty());
}
