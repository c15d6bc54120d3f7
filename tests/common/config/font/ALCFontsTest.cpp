/*
 * Exercises the ordered list of fonts and the list of font groups: choosing a font by family,
 * weight and style, sorting, removing, counting families and matching by file name. Tests fill a
 * list from short rows and then identify fonts by file name, because several fonts share a family.
 * Position matters throughout, since it settles which of several candidates is returned. Some
 * lookups ignore case and others do not, and the expectations pin down which is which.
 */
#include "common/config/font/ALCFontGroups.h"
#include "common/config/font/ALCFonts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct FontRow {
    const char* family;
    const char* filename;
    const char* declarations;
};

void addFonts(ALCFonts& fonts, const std::vector<FontRow>& rows) {
    for (const auto& row : rows) {
        // The new font is filled in through the reference that add returns, so the list's own
        // element changes and not a copy.
        ALCFont& font = fonts.add(row.family);
        font.setFilename(row.filename);
        font.setDeclarations(row.declarations);
    }
}

std::vector<std::string> filenamesOf(const ALCFonts& fonts) {
    std::vector<std::string> names;
    for (const ALCFont& font : fonts) {
        names.push_back(font.getFilename());
    }
    return names;
}

// The file name of the chosen font, "none" when there is none.
std::string chosen(const ALCFonts& fonts, const char* family, const char* weight, const char* style) {
    // The lookup returns a null pointer when the list is empty, so the result is tested before the
    // file name is read.
    const ALCFont* font = fonts.getFont(family, weight, style);
    return font != nullptr ? font->getFilename() : "none";
}

} // namespace

TEST(Fonts, getFont_fallsBackFromExactToFamilyToWeightToFirst) {
    struct Case {
        const char* label;
        std::vector<FontRow> fonts;
        const char* family;
        const char* weight;
        const char* style;
        const char* expected;
    };
    const FontRow regular{"Alpha", "regular.ttf", "font-weight: normal; font-style: normal;"};
    const FontRow bold{"Alpha", "bold.ttf", "font-weight: bold; font-style: normal;"};
    // Same file name as the row above but with no style declared. A missing style is not taken as
    // normal, so this row cannot be an exact match.
    const FontRow boldNoStyle{"Alpha", "bold.ttf", "font-weight: bold;"};
    const FontRow boldItalic{"Alpha", "bolditalic.ttf", "font-weight: BOLD; font-style: Italic;"};
    const FontRow otherBold{"Beta", "beta-bold.ttf", "font-weight: bold; font-style: normal;"};
    // An exact match needs family, weight and style together. In the second row the empty style
    // asks for normal, the bold font declares none, and the family's first font wins although it
    // is not bold. For an unknown family the first font of the wanted weight is taken in list
    // order, so beta-bold.ttf comes before bold.ttf, and failing that the first font of all.
    const Case cases[] = {
        {"empty style asks for normal", {regular, bold}, "alpha", "bold", "", "bold.ttf"},
        {"no style declared: family's first", {regular, boldNoStyle}, "alpha", "bold", "", "regular.ttf"},
        {"style not there: family's first", {regular, bold}, "Alpha", "bold", "italic", "regular.ttf"},
        {"weight and style ignore case", {regular, bold, boldItalic}, "ALPHA", "bold", "italic", "bolditalic.ttf"},
        {"other family: first bold", {regular, otherBold, bold}, "Other", "bold", "normal", "beta-bold.ttf"},
        {"other family, none bold: first", {regular}, "Other", "bold", "normal", "regular.ttf"},
        {"absent arguments", {regular, bold}, "", "", "", "regular.ttf"},
        {"empty list", {}, "Alpha", "bold", "", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ALCFonts fonts;
        addFonts(fonts, c.fonts);
        EXPECT_EQ(chosen(fonts, c.family, c.weight, c.style), c.expected);
    }
}

TEST(Fonts, sort_runsRegularItalicBoldBoldItalicWithFamiliesIgnoringCase) {
    ALCFonts fonts;
    // The font with weight 700 counts as regular and its family differs from "Alpha" only in case,
    // so it ties with regular.ttf. It was added later and must stay behind it, which means the
    // sort has to keep the order of equal fonts.
    addFonts(fonts, {
                        {"b", "b-regular.ttf", ""},
                        {"Alpha", "bolditalic.ttf", "font-weight: bold; font-style: italic;"},
                        {"Alpha", "regular.ttf", ""},
                        {"Alpha", "italic.ttf", "font-style: italic;"},
                        {"alpha", "regular-2.ttf", "font-weight: 700;"},
                        {"Alpha", "bold.ttf", "font-weight: bold;"},
                        {"A", "a.ttf", ""},
                    });
    fonts.sort();
    EXPECT_EQ(filenamesOf(fonts), (std::vector<std::string>{"a.ttf", "regular.ttf", "regular-2.ttf", "italic.ttf",
                                                            "bold.ttf", "bolditalic.ttf", "b-regular.ttf"}));
}

TEST(Fonts, removeFamily_removesEveryFontOfExactlyThatFamily) {
    ALCFonts fonts;
    addFonts(fonts, {{"Alpha", "1.ttf", ""}, {"alpha", "2.ttf", ""}, {"Alpha", "3.ttf", ""}, {"Beta", "4.ttf", ""}});
    // A blank family removes nothing. The string_view selects the removal by family, as opposed to
    // the removal of one font by pointer used further down.
    fonts.remove(std::string_view(" "));
    EXPECT_EQ(fonts.size(), 4U);
    fonts.remove(std::string_view("Alpha"));
    EXPECT_EQ(filenamesOf(fonts), (std::vector<std::string>{"2.ttf", "4.ttf"}));
    // After the removal above only 2.ttf and 4.ttf are left, so index 1 is now 4.ttf.
    EXPECT_TRUE(fonts.remove(fonts.get(1)));
    EXPECT_EQ(filenamesOf(fonts), (std::vector<std::string>{"2.ttf"}));
}

TEST(Fonts, familyQueries_countAndListFamiliesExactly) {
    ALCFonts fonts;
    EXPECT_FALSE(fonts.hasFonts());
    EXPECT_EQ(fonts.getFirst(), nullptr);
    EXPECT_FALSE(fonts.hasFontVariants());

    addFonts(fonts, {{"Alpha", "1.ttf", ""}, {"Beta", "2.ttf", ""}, {"alpha", "3.ttf", ""}});
    // "Alpha" and "alpha" are different families here, so no family has two fonts yet.
    EXPECT_FALSE(fonts.hasFontVariants());
    // Inserting at 1 shifts the later fonts up by one. Position 99 lies past the end, so that font
    // is appended and lands at index 4.
    ALCFont& second = fonts.add("Alpha", 1);
    ALCFont& last = fonts.add("Gamma", 99);
    // Comparing addresses shows that the reference to the second font still names its element
    // after another font was added.
    EXPECT_EQ(fonts.get(1), &second);
    EXPECT_EQ(fonts.get(4), &last);

    EXPECT_TRUE(fonts.hasFontVariants());
    EXPECT_EQ(fonts.getNumFontVariantsForFamily("Alpha"), 2U);
    EXPECT_EQ(fonts.getNumFontVariantsForFamily("ALPHA"), 0U);
    EXPECT_TRUE(fonts.hasFont("Beta"));
    EXPECT_FALSE(fonts.hasFont("beta"));
    // The lower-case family was added at index 2 and the insertion moved it to 3.
    EXPECT_EQ(fonts.getFirstFontVariantForFamily("alpha"), fonts.get(3));
    EXPECT_EQ(fonts.getFirstFontVariantForFamily(""), nullptr);
    // Five fonts give four names, each listed once in the order of its first appearance.
    EXPECT_EQ(fonts.getFamilyNames(), (std::vector<std::string>{"Alpha", "Beta", "alpha", "Gamma"}));
    EXPECT_EQ(fonts.getFamilyCount(), 4U);
    EXPECT_EQ(fonts.getFirst(), fonts.get(0));
}

TEST(Fonts, fileNameMatching_ignoresFolderAndCase) {
    ALCFonts fonts;
    addFonts(fonts, {{"Alpha", "fonts/Alpha.ttf", ""}, {"Beta", "other\\ALPHA.TTF", ""}, {"Gamma", "gamma.ttf", ""}});

    ALCFont probe("Any");
    probe.setFilename("x/y/alpha.ttf");
    // Both of the first two fonts match once folder and case are ignored, and the later one is
    // returned.
    EXPECT_EQ(fonts.getMatchingFont(probe), fonts.get(1));
    probe.setFilename("delta.ttf");
    EXPECT_EQ(fonts.getMatchingFont(probe), nullptr);

    EXPECT_TRUE(fonts.hasFilename("GAMMA.ttf"));
    // The folder is ignored on the stored side only: a name passed in with its folder finds
    // nothing, even though a font was added with that very path.
    EXPECT_FALSE(fonts.hasFilename("fonts/Alpha.ttf"));

    ALCFonts subset;
    // An empty list is contained in any list.
    EXPECT_TRUE(fonts.contains(subset));
    addFonts(subset, {{"A", "ALPHA.ttf", ""}, {"G", "a/gamma.TTF", ""}});
    EXPECT_TRUE(fonts.contains(subset));
    // These rows are appended to the two already there, so a single font without a match is enough
    // to make the answer false.
    addFonts(subset, {{"D", "delta.ttf", ""}});
    EXPECT_FALSE(fonts.contains(subset));

    // Fonts without a file name match each other.
    ALCFonts unnamed;
    unnamed.add("A");
    EXPECT_EQ(unnamed.getMatchingFont(ALCFont("B")), unnamed.get(0));
}

TEST(FontGroups, getFromName_triesDisplayNameBeforeFamilyName) {
    ALCFontGroups groups;
    ALCFontGroup& serif = groups.add("Serif");
    EXPECT_EQ(serif.getDisplayName(), "Serif");
    EXPECT_FALSE(serif.getFonts().hasFonts());
    // From here "Sans" is the display name of the first group and the family name of the second,
    // so a lookup by name has to choose between them.
    serif.setDisplayName("Sans");
    ALCFontGroup& sans = groups.add("Sans");

    EXPECT_EQ(groups.getFromName("Sans"), &serif);
    // No group displays "Serif" any more, so this one is found through its family name.
    EXPECT_EQ(groups.getFromName("Serif"), &serif);
    EXPECT_EQ(groups.getFromFamilyName("Sans"), &sans);
    EXPECT_EQ(groups.getFromDisplayName("sans"), nullptr);
    EXPECT_EQ(groups.getFromName("Mono"), nullptr);
}
