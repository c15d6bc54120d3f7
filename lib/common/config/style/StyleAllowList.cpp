/*
 * Decides which style declarations an edition may bring, and writes the CSS that draws links to
 * outside addresses. A selector list is first turned into a reach: whether its rule may touch such
 * a link. allowListRefusal then strips the property name down, finds it in a sorted table and
 * takes the value shape the table gives for that reach. ValueReader walks the value's tokens
 * against the shape, and the answer is empty for a value that passes or else the reason for
 * refusal. The list of outside link classes serves both halves, since reachOf judges selectors by
 * it and the rule writers build theirs from it.
 */
#include "common/config/style/StyleAllowList.h"

#include "common/config/style/CssTokenizer.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlTags.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace vellumry::css {

namespace {

// --- Value shapes --------------------------------------------------------------------------------

constexpr UnitRange kNone{};

// The three ranges stand in the order em, px, percent. Other absolute units are turned into px
// before they are compared, so 11pt (14.7px) fits here and 13pt (17.3px) does not. The percent
// range is kNone where the shapes that use the set take no percentages.
constexpr LengthRanges kOffsets{{-1, 1}, {-16, 16}, kNone};
// 400 percent is the same bound as 4em, as both measure against the size of the surrounding text.
// A change to one needs the same change to the other.
constexpr LengthRanges kFontSizes{{0, 4}, {0, 200}, {0, 400}};
// What a link's text may be sized at: no larger than the text around it, or
// a fixed size.
constexpr LengthRanges kLinkFontSizes{{0, 1}, {0, 64}, {0, 100}};
// The em and percent bounds say the same thing twice, and kLineHeight holds bare numbers to 3 as
// well, so none of the three ways to write a line height reaches further than another.
constexpr LengthRanges kLineHeights{{0, 3}, {0, 64}, {0, 300}};
// Spacing widens the box of every character, of one that shows nothing
// too, and a link takes the spacing of the text around it: none is added
// anywhere.
constexpr LengthRanges kLetterSpacings{{-0.5, 0}, {-8, 0}, kNone};
constexpr LengthRanges kTextIndents{{-3, 3}, {-64, 64}, {-25, 25}};
// On a link, space that is the link's own box: a few px above and below
// its words, none beside them (a link of invisible text would be a box of
// that width and nothing to see). Margins are no part of the box; taken in,
// they only let it overlap its neighbours a little.
constexpr LengthRanges kLinkPaddings{kNone, {0, 3}, kNone};
// With em and percent left out and px held to zero, "0" and "0px" are what remains for the left
// and right of a link.
constexpr LengthRanges kLinkSidePaddings{kNone, {0, 0}, kNone};
constexpr LengthRanges kPaddings{{0, 4}, {0, 64}, {0, 25}};
// The negative bounds are much tighter than those of kMargins (-5px against -16px), because a
// negative margin pulls a link over its neighbours, where it would take their clicks.
constexpr LengthRanges kLinkMargins{{-0.3, 4}, {-5, 64}, {0, 25}};
constexpr LengthRanges kMargins{{-1, 5}, {-16, 80}, {0, 25}};
constexpr LengthRanges kLinkBorderWidths{kNone, {0, 3}, kNone};
constexpr LengthRanges kLinkSideBorderWidths{kNone, {0, 0}, kNone};
constexpr LengthRanges kBorderWidths{{0, 0.5}, {0, 8}, kNone};
constexpr LengthRanges kRadii{{0, 2}, {0, 32}, {0, 50}};
// Shadows are painted, never clicked: bounded so that they cannot paint over the page.
constexpr LengthRanges kShadows{{-1, 1}, {-16, 16}, kNone};
constexpr LengthRanges kWidths{{0, 40}, {0, 800}, {0, 100}};
constexpr LengthRanges kHeights{{0, 20}, {0, 400}, {0, 100}};
constexpr LengthRanges kVerticalAligns{{-1, 1}, {-16, 16}, {-50, 50}};
constexpr LengthRanges kDecorationThicknesses{{0, 0.5}, {0, 8}, {0, 50}};
constexpr LengthRanges kUnderlineOffsets{{-1, 1}, {-16, 16}, {-100, 100}};
constexpr LengthRanges kBorderSpacings{{0, 1}, {0, 16}, kNone};
// A background is painted within its element's own box.
constexpr LengthRanges kBackgrounds{{-40, 40}, {-800, 800}, {-100, 100}};

// Keyword lists are written in lower case, because acceptsName lowers a name before it looks for
// it. An entry with a capital letter would never match.
constexpr std::string_view kAutoKeywords[] = {"auto"};
constexpr std::string_view kNormalKeywords[] = {"normal"};
constexpr std::string_view kNoneKeywords[] = {"none"};
constexpr std::string_view kFontSizeKeywords[] = {"xx-small", "x-small", "small",     "medium",  "large", "x-large",
                                                  "xx-large", "xxx-large", "smaller", "larger", "math"};
// "larger" grows the text around it, and nested it grows without end.
constexpr std::string_view kLinkFontSizeKeywords[] = {"xx-small", "x-small",  "small",     "medium",  "large",
                                                      "x-large",  "xx-large", "xxx-large", "smaller", "math"};
// The "font" shorthand of a link takes any name, as a font family may be called anything, so
// leaving "larger" out of a keyword list would not keep it out there. It is refused by name
// instead.
constexpr std::string_view kGrowingNames[] = {"larger"};
constexpr std::string_view kFontWeightKeywords[] = {"normal", "bold", "bolder", "lighter"};
constexpr std::string_view kTextAlignKeywords[] = {"left", "right",        "center",     "justify",
                                                   "start", "end", "match-parent", "justify-all"};
constexpr std::string_view kDirectionKeywords[] = {"ltr", "rtl"};
constexpr std::string_view kVerticalAlignKeywords[] = {"baseline",    "sub",    "super", "text-top",
                                                       "text-bottom", "middle", "top",   "bottom"};
// "absolute", "fixed" and "sticky" are left out, since they free an element from its place in the
// text. With "relative", how far the element moves is bounded by kOffsets.
constexpr std::string_view kPositionKeywords[] = {"static", "relative"};
// "block" and "inline-block" are missing here: a link would then have a box of its own, which
// could reach beyond its words.
constexpr std::string_view kLinkDisplayKeywords[] = {"inline", "none"};
constexpr std::string_view kDisplayKeywords[] = {"inline", "none", "block", "inline-block"};
constexpr std::string_view kFloatKeywords[] = {"none", "left", "right", "inline-start", "inline-end"};
constexpr std::string_view kClearKeywords[] = {"none", "left", "right", "both", "inline-start", "inline-end"};
constexpr std::string_view kOverflowKeywords[] = {"visible", "hidden", "clip", "auto", "scroll"};
constexpr std::string_view kBoxSizingKeywords[] = {"content-box", "border-box"};
constexpr std::string_view kVisibilityKeywords[] = {"visible", "hidden", "collapse"};
constexpr std::string_view kSizeKeywords[] = {"auto", "none", "min-content", "max-content", "fit-content"};
constexpr std::string_view kBorderWidthKeywords[] = {"thin", "medium", "thick"};
// Browsers draw "medium" 3px and "thick" 5px wide, and kLinkBorderWidths ends at 3px, so "thick"
// is left out.
constexpr std::string_view kLinkBorderWidthKeywords[] = {"thin", "medium"};
// Refused by name in kLinkBorder, which also takes colours: any name passes there as a possible
// colour, "thick" included.
constexpr std::string_view kThickNames[] = {"thick"};
constexpr std::string_view kNoBorderKeywords[] = {"none", "hidden"};
constexpr std::string_view kBorderStyleKeywords[] = {"none",   "hidden", "dotted", "dashed", "solid",
                                                     "double", "groove", "ridge",  "inset",  "outset"};
constexpr std::string_view kContentKeywords[] = {"none",         "normal",        "open-quote",
                                                 "close-quote", "no-open-quote", "no-close-quote"};
constexpr std::string_view kTextIndentKeywords[] = {"hanging", "each-line"};
constexpr std::string_view kShadowKeywords[] = {"none", "inset"};
constexpr std::string_view kDecorationThicknessKeywords[] = {"auto", "from-font"};
constexpr std::string_view kQuotesKeywords[] = {"none", "auto"};
constexpr std::string_view kFeatureKeywords[] = {"normal", "on", "off"};
constexpr std::string_view kBreakKeywords[] = {"auto",  "avoid", "always", "all",   "avoid-page", "page",
                                               "left",  "right", "recto",  "verso", "avoid-column", "column"};

// Names only: what shows the text differently and sizes nothing.
constexpr ValueShape kNames{kAnyName, {}, {}, kNone, 8};
// The number of parts is counted afresh after each comma, so the limit of 8 holds for one item of
// the list and not for the whole of it.
constexpr ValueShape kNameList{kAnyName | kCommaList, {}, {}, kNone, 8};
// An unquoted family name is one part for each word: "Charis SIL, serif" counts two parts, then
// one.
constexpr ValueShape kFontFamilies{kAnyName | kString | kCommaList, {}, {}, kNone, 8};
constexpr ValueShape kFontSize{kKeyword | kLength | kPercent, kFontSizeKeywords, kFontSizes, kNone, 1};
constexpr ValueShape kLinkFontSize{kKeyword | kLength | kPercent, kLinkFontSizeKeywords, kLinkFontSizes, kNone, 1};
// The keywords and the numbers are two separate ways in: "bold" passes by the list and 700 by the
// range. 0 is refused, as it lies below the range and the shape takes no lengths.
constexpr ValueShape kFontWeight{kKeyword | kNumber, kFontWeightKeywords, {}, {1, 1000}, 1};
constexpr ValueShape kFontStretch{kAnyName | kPercent, {}, {kNone, kNone, {50, 200}}, kNone, 1};
constexpr ValueShape kLineHeight{kKeyword | kLength | kPercent | kNumber, kNormalKeywords, kLineHeights, {0, 3}, 1};
// Its numbers are weights; the line height after its "/" is judged as
// line-height.
constexpr ValueShape kFont{kAnyName | kString | kLength | kPercent | kNumber | kSlash | kCommaList,
                           {},
                           kFontSizes,
                           {0, 1000},
                           12,
                           &kLineHeight};
// Differs from kFont in its smaller sizes and in refusing "larger". "bold larger/1.2 serif" fails
// at its second part, although kAnyName alone would have let the name through.
constexpr ValueShape kLinkFont{kAnyName | kString | kLength | kPercent | kNumber | kSlash | kCommaList,
                               {},
                               kLinkFontSizes,
                               {0, 1000},
                               12,
                               &kLineHeight,
                               nullptr,
                               kGrowingNames};
// Two parts for each feature, its tag and its setting, as in "\"liga\" 1, \"kern\" off".
constexpr ValueShape kFontFeatures{kKeyword | kString | kNumber | kCommaList, kFeatureKeywords, {}, {0, 99}, 2};
// A language tag as a string, or as a name ("KSW") as fonts give it.
constexpr ValueShape kFontLanguage{kAnyName | kString, {}, {}, kNone, 1};
constexpr ValueShape kColors{kColor, {}, {}, kNone, 1};
constexpr ValueShape kFourColors{kColor, {}, {}, kNone, 4};
constexpr ValueShape kTextAlign{kKeyword, kTextAlignKeywords, {}, kNone, 1};
constexpr ValueShape kDirection{kKeyword, kDirectionKeywords, {}, kNone, 1};
constexpr ValueShape kTextDecoration{kAnyName | kColor | kLength | kPercent, {}, kDecorationThicknesses, kNone, 4};
constexpr ValueShape kDecorationThickness{kKeyword | kLength | kPercent, kDecorationThicknessKeywords,
                                          kDecorationThicknesses, kNone, 1};
constexpr ValueShape kUnderlineOffset{kKeyword | kLength | kPercent, kAutoKeywords, kUnderlineOffsets, kNone, 1};
constexpr ValueShape kTextEmphasis{kAnyName | kString | kColor, {}, {}, kNone, 3};
// Four parts are two offsets, a blur and a colour. A colour function counts as one part, because
// acceptsFunction reads its arguments and their commas: "0 0 2px rgba(0, 0, 0, 0.5)" has four.
constexpr ValueShape kTextShadow{kKeyword | kColor | kLength | kCommaList, kNoneKeywords, kShadows, kNone, 4};
// Two parts more than a text shadow may have, for the spread and the word "inset".
constexpr ValueShape kBoxShadow{kKeyword | kColor | kLength | kCommaList, kShadowKeywords, kShadows, kNone, 6};
constexpr ValueShape kTextIndent{kKeyword | kLength | kPercent, kTextIndentKeywords, kTextIndents, kNone, 3};
constexpr ValueShape kLetterSpacing{kKeyword | kLength, kNormalKeywords, kLetterSpacings, kNone, 1};
constexpr ValueShape kVerticalAlign{kKeyword | kLength | kPercent, kVerticalAlignKeywords, kVerticalAligns, kNone, 1};
constexpr ValueShape kPosition{kKeyword, kPositionKeywords, {}, kNone, 1};
constexpr ValueShape kOffset{kKeyword | kLength, kAutoKeywords, kOffsets, kNone, 1};
constexpr ValueShape kInset{kKeyword | kLength, kAutoKeywords, kOffsets, kNone, 4};
constexpr ValueShape kLinkPadding{kLength, {}, kLinkPaddings, kNone, 1};
constexpr ValueShape kLinkPaddingPair{kLength, {}, kLinkPaddings, kNone, 2};
// Two parts, as "padding-inline" gives the start and the end side in one value. kLinkPaddingSides
// also uses this shape for its left and right sides, where the parts are judged one at a time and
// this limit plays no role.
constexpr ValueShape kLinkSidePadding{kLength, {}, kLinkSidePaddings, kNone, 2};
// The last field makes ValueReader judge the sides apart. "2px 0" passes, with 2px above and below
// and nothing beside the words, while "2px" is refused because it would set the left and right
// sides too.
constexpr ValueShape kLinkPaddingSides{kLength, {}, kLinkPaddings, kNone, 4, nullptr, &kLinkSidePadding};
constexpr ValueShape kPadding{kLength | kPercent, {}, kPaddings, kNone, 1};
constexpr ValueShape kPaddingSides{kLength | kPercent, {}, kPaddings, kNone, 4};
constexpr ValueShape kLinkMargin{kKeyword | kLength | kPercent, kAutoKeywords, kLinkMargins, kNone, 1};
constexpr ValueShape kLinkMarginSides{kKeyword | kLength | kPercent, kAutoKeywords, kLinkMargins, kNone, 4};
constexpr ValueShape kMargin{kKeyword | kLength | kPercent, kAutoKeywords, kMargins, kNone, 1};
constexpr ValueShape kMarginSides{kKeyword | kLength | kPercent, kAutoKeywords, kMargins, kNone, 4};
constexpr ValueShape kLinkBorder{
    kKeyword | kColor | kLength, kBorderStyleKeywords, kLinkBorderWidths, kNone, 3, nullptr, nullptr, kThickNames};
// Serves the left and right borders and the shorthands that set them along with others, such as
// "border". "none" and "0 solid" pass. "1px solid" fails on its width, "thin solid" on a refused
// name, and "solid" alone because a style without a width still draws a line.
constexpr ValueShape kLinkSideBorder{kKeyword | kColor | kLength,
                                     kBorderStyleKeywords,
                                     kLinkSideBorderWidths,
                                     kNone,
                                     3,
                                     nullptr,
                                     nullptr,
                                     kBorderWidthKeywords,
                                     true};
constexpr ValueShape kBorder{kKeyword | kColor | kLength, kBorderStyleKeywords, kBorderWidths, kNone, 3};
constexpr ValueShape kLinkBorderWidth{kKeyword | kLength, kLinkBorderWidthKeywords, kLinkBorderWidths, kNone, 1};
// Takes no keywords, since "thin", "medium" and "thick" all have a width and the sides of a link
// may have none.
constexpr ValueShape kLinkSideBorderWidth{kLength, {}, kLinkSideBorderWidths, kNone, 2};
constexpr ValueShape kLinkBorderWidthSides{
    kKeyword | kLength, kLinkBorderWidthKeywords, kLinkBorderWidths, kNone, 4, nullptr, &kLinkSideBorderWidth};
constexpr ValueShape kBorderWidth{kKeyword | kLength, kBorderWidthKeywords, kBorderWidths, kNone, 4};
constexpr ValueShape kBorderStyle{kKeyword, kBorderStyleKeywords, {}, kNone, 4};
// A style draws a border "medium" wide where no width is given.
constexpr ValueShape kLinkSideBorderStyle{kKeyword, kNoBorderKeywords, {}, kNone, 2};
// "solid none" passes, as it draws lines above and below. "solid" alone is refused, because the
// one value also stands for the left and right sides, where kLinkSideBorderStyle takes just "none"
// and "hidden".
constexpr ValueShape kLinkBorderStyleSides{kKeyword, kBorderStyleKeywords, {}, kNone, 4, nullptr, &kLinkSideBorderStyle};
// Has a "/" but no other shape for what follows it, so both halves are held to the same radii and
// share the limit of 8: "4px 4px / 2px" counts three parts.
constexpr ValueShape kRadius{kLength | kPercent | kSlash, {}, kRadii, kNone, 8};
constexpr ValueShape kBorderSpacing{kLength, {}, kBorderSpacings, kNone, 2};
constexpr ValueShape kLinkDisplay{kKeyword, kLinkDisplayKeywords, {}, kNone, 1};
constexpr ValueShape kDisplay{kKeyword, kDisplayKeywords, {}, kNone, 1};
// A float leaves the line of its text, so a link may merely say that it does not float.
constexpr ValueShape kLinkFloat{kKeyword, kNoneKeywords, {}, kNone, 1};
constexpr ValueShape kFloat{kKeyword, kFloatKeywords, {}, kNone, 1};
constexpr ValueShape kClear{kKeyword, kClearKeywords, {}, kNone, 1};
constexpr ValueShape kOverflow{kKeyword, kOverflowKeywords, {}, kNone, 2};
constexpr ValueShape kBoxSizing{kKeyword, kBoxSizingKeywords, {}, kNone, 1};
constexpr ValueShape kVisibility{kKeyword, kVisibilityKeywords, {}, kNone, 1};
constexpr ValueShape kWidth{kKeyword | kLength | kPercent, kSizeKeywords, kWidths, kNone, 1};
constexpr ValueShape kHeight{kKeyword | kLength | kPercent, kSizeKeywords, kHeights, kNone, 1};
// The table gives this shape for rules that reach no link. For links "content" has no shape, as it
// could put other words in their place.
constexpr ValueShape kContent{kKeyword | kString, kContentKeywords, {}, kNone, 4};
constexpr ValueShape kQuotes{kKeyword | kString, kQuotesKeywords, {}, kNone, 8};
constexpr ValueShape kImage{kKeyword | kUrl | kCommaList, kNoneKeywords, {}, kNone, 1};
constexpr ValueShape kBackground{kAnyName | kColor | kUrl | kLength | kPercent | kSlash | kCommaList,
                                 {},
                                 kBackgrounds,
                                 kNone,
                                 10};
constexpr ValueShape kBackgroundPlaces{kAnyName | kLength | kPercent | kCommaList, {}, kBackgrounds, kNone, 4};
constexpr ValueShape kListStyle{kAnyName | kString | kUrl, {}, {}, kNone, 3};
constexpr ValueShape kBreak{kKeyword, kBreakKeywords, {}, kNone, 1};
// Zero is refused here, unlike in the shapes that take lengths, where a bare 0 is a length.
constexpr ValueShape kLineCount{kNumber, {}, {}, {1, 10}, 1};
// Three parts for each source: the file or local font, then its format and its tech, as in
// "url(a.woff2) format(\"woff2\")", which has two.
constexpr ValueShape kFontSources{kUrl | kFontSource | kCommaList, {}, {}, kNone, 3};
// A font face's unicode-range is read apart (see isUnicodeRangeList).
constexpr ValueShape kUnicodeRange{0, {}, {}, kNone, 1};

// Sorted by name.
constexpr AllowedProperty kProperties[] = {
    {"background", &kBackground, &kBackground},
    {"background-attachment", &kNameList, &kNameList},
    {"background-clip", &kNameList, &kNameList},
    {"background-color", &kColors, &kColors},
    {"background-image", &kImage, &kImage},
    {"background-origin", &kNameList, &kNameList},
    {"background-position", &kBackgroundPlaces, &kBackgroundPlaces},
    {"background-position-x", &kBackgroundPlaces, &kBackgroundPlaces},
    {"background-position-y", &kBackgroundPlaces, &kBackgroundPlaces},
    {"background-repeat", &kNameList, &kNameList},
    {"background-size", &kBackgroundPlaces, &kBackgroundPlaces},
    {"border", &kLinkSideBorder, &kBorder},
    {"border-block", &kLinkBorder, &kBorder},
    {"border-block-end", &kLinkBorder, &kBorder},
    {"border-block-start", &kLinkBorder, &kBorder},
    {"border-bottom", &kLinkBorder, &kBorder},
    {"border-bottom-color", &kColors, &kColors},
    {"border-bottom-left-radius", &kRadius, &kRadius},
    {"border-bottom-right-radius", &kRadius, &kRadius},
    {"border-bottom-style", &kBorderStyle, &kBorderStyle},
    {"border-bottom-width", &kLinkBorderWidth, &kBorderWidth},
    {"border-collapse", &kNames, &kNames},
    {"border-color", &kFourColors, &kFourColors},
    {"border-inline", &kLinkSideBorder, &kBorder},
    {"border-inline-end", &kLinkSideBorder, &kBorder},
    {"border-inline-start", &kLinkSideBorder, &kBorder},
    {"border-left", &kLinkSideBorder, &kBorder},
    {"border-left-color", &kColors, &kColors},
    {"border-left-style", &kLinkSideBorderStyle, &kBorderStyle},
    {"border-left-width", &kLinkSideBorderWidth, &kBorderWidth},
    {"border-radius", &kRadius, &kRadius},
    {"border-right", &kLinkSideBorder, &kBorder},
    {"border-right-color", &kColors, &kColors},
    {"border-right-style", &kLinkSideBorderStyle, &kBorderStyle},
    {"border-right-width", &kLinkSideBorderWidth, &kBorderWidth},
    {"border-spacing", nullptr, &kBorderSpacing},
    {"border-style", &kLinkBorderStyleSides, &kBorderStyle},
    {"border-top", &kLinkBorder, &kBorder},
    {"border-top-color", &kColors, &kColors},
    {"border-top-left-radius", &kRadius, &kRadius},
    {"border-top-right-radius", &kRadius, &kRadius},
    {"border-top-style", &kBorderStyle, &kBorderStyle},
    {"border-top-width", &kLinkBorderWidth, &kBorderWidth},
    {"border-width", &kLinkBorderWidthSides, &kBorderWidth},
    {"bottom", &kOffset, &kOffset},
    {"box-decoration-break", &kNames, &kNames},
    {"box-shadow", &kBoxShadow, &kBoxShadow},
    {"box-sizing", &kBoxSizing, &kBoxSizing},
    {"break-after", &kBreak, &kBreak},
    {"break-before", &kBreak, &kBreak},
    {"break-inside", &kBreak, &kBreak},
    {"caption-side", &kNames, &kNames},
    {"caret-color", &kColors, &kColors},
    {"clear", &kClear, &kClear},
    {"color", &kColors, &kColors},
    {"content", nullptr, &kContent},
    {"direction", &kDirection, &kDirection},
    {"display", &kLinkDisplay, &kDisplay},
    {"empty-cells", &kNames, &kNames},
    {"float", &kLinkFloat, &kFloat},
    {"font", &kLinkFont, &kFont},
    {"font-display", &kNames, &kNames},
    {"font-family", &kFontFamilies, &kFontFamilies},
    {"font-feature-settings", &kFontFeatures, &kFontFeatures},
    {"font-kerning", &kNames, &kNames},
    {"font-language-override", &kFontLanguage, &kFontLanguage},
    {"font-optical-sizing", &kNames, &kNames},
    {"font-size", &kLinkFontSize, &kFontSize},
    {"font-smoothing", &kNames, &kNames},
    {"font-stretch", &kFontStretch, &kFontStretch},
    {"font-style", &kNames, &kNames},
    {"font-synthesis", &kNames, &kNames},
    {"font-variant", &kNames, &kNames},
    {"font-variant-caps", &kNames, &kNames},
    {"font-variant-east-asian", &kNames, &kNames},
    {"font-variant-ligatures", &kNames, &kNames},
    {"font-variant-numeric", &kNames, &kNames},
    {"font-variant-position", &kNames, &kNames},
    {"font-weight", &kFontWeight, &kFontWeight},
    {"height", nullptr, &kHeight},
    {"hyphens", &kNames, &kNames},
    {"inset", &kInset, &kInset},
    {"inset-block", &kInset, &kInset},
    {"inset-block-end", &kOffset, &kOffset},
    {"inset-block-start", &kOffset, &kOffset},
    {"inset-inline", &kInset, &kInset},
    {"inset-inline-end", &kOffset, &kOffset},
    {"inset-inline-start", &kOffset, &kOffset},
    {"left", &kOffset, &kOffset},
    {"letter-spacing", &kLetterSpacing, &kLetterSpacing},
    {"line-break", &kNames, &kNames},
    {"line-height", &kLineHeight, &kLineHeight},
    {"list-style", &kListStyle, &kListStyle},
    {"list-style-image", &kImage, &kImage},
    {"list-style-position", &kNames, &kNames},
    {"list-style-type", &kListStyle, &kListStyle},
    {"margin", &kLinkMarginSides, &kMarginSides},
    {"margin-block", &kLinkMarginSides, &kMarginSides},
    {"margin-block-end", &kLinkMargin, &kMargin},
    {"margin-block-start", &kLinkMargin, &kMargin},
    {"margin-bottom", &kLinkMargin, &kMargin},
    {"margin-inline", &kLinkMarginSides, &kMarginSides},
    {"margin-inline-end", &kLinkMargin, &kMargin},
    {"margin-inline-start", &kLinkMargin, &kMargin},
    {"margin-left", &kLinkMargin, &kMargin},
    {"margin-right", &kLinkMargin, &kMargin},
    {"margin-top", &kLinkMargin, &kMargin},
    {"max-height", nullptr, &kHeight},
    {"max-width", nullptr, &kWidth},
    {"min-height", nullptr, &kHeight},
    {"min-width", nullptr, &kWidth},
    {"orphans", &kLineCount, &kLineCount},
    {"overflow", &kOverflow, &kOverflow},
    {"overflow-wrap", &kNames, &kNames},
    {"overflow-x", &kOverflow, &kOverflow},
    {"overflow-y", &kOverflow, &kOverflow},
    {"padding", &kLinkPaddingSides, &kPaddingSides},
    {"padding-block", &kLinkPaddingPair, &kPaddingSides},
    {"padding-block-end", &kLinkPadding, &kPadding},
    {"padding-block-start", &kLinkPadding, &kPadding},
    {"padding-bottom", &kLinkPadding, &kPadding},
    {"padding-inline", &kLinkSidePadding, &kPaddingSides},
    {"padding-inline-end", &kLinkSidePadding, &kPadding},
    {"padding-inline-start", &kLinkSidePadding, &kPadding},
    {"padding-left", &kLinkSidePadding, &kPadding},
    {"padding-right", &kLinkSidePadding, &kPadding},
    {"padding-top", &kLinkPadding, &kPadding},
    {"page-break-after", &kBreak, &kBreak},
    {"page-break-before", &kBreak, &kBreak},
    {"page-break-inside", &kBreak, &kBreak},
    {"position", &kPosition, &kPosition},
    {"quotes", &kQuotes, &kQuotes},
    {"right", &kOffset, &kOffset},
    {"src", &kFontSources, &kFontSources},
    {"table-layout", &kNames, &kNames},
    {"tap-highlight-color", &kColors, &kColors},
    {"text-align", &kTextAlign, &kTextAlign},
    {"text-align-last", &kTextAlign, &kTextAlign},
    {"text-decoration", &kTextDecoration, &kTextDecoration},
    {"text-decoration-color", &kColors, &kColors},
    {"text-decoration-line", &kNames, &kNames},
    {"text-decoration-skip", &kNames, &kNames},
    {"text-decoration-skip-ink", &kNames, &kNames},
    {"text-decoration-style", &kNames, &kNames},
    {"text-decoration-thickness", &kDecorationThickness, &kDecorationThickness},
    {"text-emphasis", &kTextEmphasis, &kTextEmphasis},
    {"text-emphasis-color", &kColors, &kColors},
    {"text-emphasis-position", &kNames, &kNames},
    {"text-emphasis-style", &kTextEmphasis, &kTextEmphasis},
    {"text-indent", &kTextIndent, &kTextIndent},
    {"text-justify", &kNames, &kNames},
    {"text-rendering", &kNames, &kNames},
    {"text-shadow", &kTextShadow, &kTextShadow},
    {"text-transform", &kNames, &kNames},
    {"text-underline-offset", &kUnderlineOffset, &kUnderlineOffset},
    {"text-underline-position", &kNames, &kNames},
    {"top", &kOffset, &kOffset},
    {"unicode-bidi", &kNames, &kNames},
    {"unicode-range", &kUnicodeRange, &kUnicodeRange},
    {"vertical-align", &kVerticalAlign, &kVerticalAlign},
    {"visibility", &kVisibility, &kVisibility},
    {"white-space", &kNames, &kNames},
    {"widows", &kLineCount, &kLineCount},
    {"width", nullptr, &kWidth},
    {"word-break", &kNames, &kNames},
    {"word-spacing", &kLetterSpacing, &kLetterSpacing},
    {"word-wrap", &kNames, &kNames},
};

// Properties that lift, stack or move an element wherever its box is; their
// refusal says so.
bool placesElement(std::string_view name) {
    // Asked about names that the table does not have, so it picks the wording of a refusal and
    // never allows anything. The vendor prefix is already gone: "-webkit-transform-origin" arrives
    // as "transform-origin" and matches by its start, as "column-count" does by "column".
    return name == "z-index" || name.starts_with("transform") || name == "translate" || name == "rotate" ||
           name == "scale" || name == "zoom" || name == "offset" || name.starts_with("offset-") ||
           name.starts_with("motion") || name.starts_with("perspective") || name == "opacity" || name == "filter" ||
           name == "backdrop-filter" || name == "mix-blend-mode" || name == "isolation" || name == "will-change" ||
           name == "contain" || name == "pointer-events" || name == "writing-mode" || name.starts_with("flex") ||
           name.starts_with("grid") || name.starts_with("column");
}

// The two reasons are constants, so the view that allowListRefusal returns stays valid for as long
// as the program runs.
constexpr std::string_view kNoStyleForText = "it is no style of text in its own place";
constexpr std::string_view kPlacesElement = "it could place its element over the page";

// --- Reading a value -----------------------------------------------------------------------------

bool isGlobalKeyword(std::string_view name) {
    // Expects a lower-case name; both callers lower it first. CSS takes these words just as a
    // whole value, so allowListRefusal handles them there and acceptsPart refuses them among other
    // parts.
    return name == "initial" || name == "inherit" || name == "unset" || name == "revert" || name == "revert-layer";
}

// The length in em or px; none for a unit of another kind (of the
// viewport, of the line, an angle).
struct Length {
    // A length of kind Other is compared with no range and is refused, whatever its number.
    enum class Kind { Em, Px, Other } kind;
    double value;
};

// Turns a length into one of the two units the ranges are written in. What a unit counts as
// depends on the reach: "2rem" is taken as 2em in a rule that reaches no link, and refused as
// Other in one that may.
Length lengthOf(double number, std::string_view unit, StyleReach reach) {
    const std::string lower = html::toLowerAscii(unit);
    if (lower == "em" ||
        (reach == StyleReach::NoLink && (lower == "ex" || lower == "ch" || lower == "rem"))) {
        // These units are counted one to one as em, which is a rough measure: an "ex" or "ch" is
        // usually smaller than an em, and a "rem" follows the size of the page's root and not that
        // of the element.
        return {Length::Kind::Em, number};
    }
    // CSS fixes 96px to the inch, and the factors follow from that: a point is 96/72 or 4/3px, a
    // pica 16px, a centimetre 96/2.54px, and a "q" a quarter of a millimetre. "0.5in" becomes
    // 48px. "sp" and "dp" are counted as px. The names are in lower case, as the unit is lowered
    // before the search.
    constexpr std::pair<std::string_view, double> kPixels[] = {
        {"px", 1},           {"sp", 1},           {"dp", 1},          {"pt", 4.0 / 3}, {"pc", 16},
        {"in", 96},          {"cm", 96 / 2.54},  {"mm", 96 / 25.4}, {"q", 96 / 101.6},
    };
    for (const auto& [name, factor] : kPixels) {
        if (lower == name) {
            return {Length::Kind::Px, number * factor};
        }
    }
    // Units such as "vw", "vh" and "deg" end here. Their size in the text cannot be told from the
    // number, so no range could bound them.
    return {Length::Kind::Other, number};
}

// Functions that work out a colour from others, such as color-mix(), are not among these and are
// refused with the rest.
bool isColorFunction(std::string_view name) {
    return name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla" || name == "hwb";
}

// Reads one value against one shape. The main loop handles what joins the parts (blanks, commas,
// slashes) and counts them, and acceptsPart judges a single part. A function part reads on in the
// same tokenizer to its closing bracket, so that the loop goes on behind it.
class ValueReader {
public:
    // The shape is held by reference and must outlive the reader. The shapes here are constants,
    // so readers can be made on the spot and dropped.
    ValueReader(const ValueShape& shape, StyleReach reach) : mShape(shape), mReach(reach) {}

    // Whether every part of the value is one the shape takes.
    bool accepts(std::string_view value) {
        // Shapes with sides leave the loop below altogether, so the part limit, the refused names,
        // the slash and the zero width rule of such a shape are not looked at.
        if (mShape.leftAndRight != nullptr) {
            return acceptsSides(value);
        }
        Tokenizer tokens(value);
        // Counts the parts since the last comma, while the two border flags below gather over the
        // whole value.
        int parts = 0;
        bool afterSlash = false;
        bool drawn = false;
        bool sized = false;
        while (true) {
            const Token token = tokens.next();
            if (token.is(TokenType::End)) {
                // A drawn border style needs a width beside it, as browsers would otherwise draw
                // it "medium" wide. A width outside the range has already been refused in the
                // loop, so having seen one is enough: "solid" fails here and "0 solid" passes.
                return !mShape.drawnOnlyAtZeroWidth || !drawn || sized;
            }
            // Blanks are no parts and leave afterSlash as it is, so "12px / 1.5" reads like
            // "12px/1.5".
            if (token.is(TokenType::Whitespace)) {
                continue;
            }
            // Commas between the arguments of a function never come here, as acceptsFunction has
            // read them. This one separates items of a list.
            if (token.is(TokenType::Comma)) {
                if ((mShape.parts & kCommaList) == 0) {
                    return false;
                }
                parts = 0;
                continue;
            }
            if (token.isDelim('/')) {
                if ((mShape.parts & kSlash) == 0) {
                    return false;
                }
                // Without a shape for the part behind it, the slash is just passed over and the
                // next part is judged by this shape, as in "border-radius" and "background".
                afterSlash = mShape.afterSlash != nullptr;
                continue;
            }
            // Counted before the part is judged, so the part behind a slash uses up the limit too.
            if (++parts > mShape.maxParts) {
                return false;
            }
            if (afterSlash) {
                // The part after "/" is the other property's.
                afterSlash = false;
                // In "12px/1.5 serif" the 1.5 goes to kLineHeight, which takes numbers up to 3.
                // Judged by kFont it would count as a weight, and "12px/200" would pass. The
                // tokenizer is handed on because a function would have to read its arguments from
                // it.
                if (!ValueReader(*mShape.afterSlash, mReach).acceptsPart(token, tokens)) {
                    return false;
                }
                continue;
            }
            if (token.is(TokenType::Ident)) {
                const std::string name = html::toLowerAscii(token.value);
                // Has to come before acceptsPart, which lets any name through for a shape that
                // takes any name or a colour.
                if (std::find(mShape.refusedNames.begin(), mShape.refusedNames.end(), name) !=
                    mShape.refusedNames.end()) {
                    return false;
                }
                // Notes that a style which draws a line was named. "none" and "hidden" draw
                // nothing and need no width.
                drawn = drawn || (name != "none" && name != "hidden" &&
                                  std::find(std::begin(kBorderStyleKeywords), std::end(kBorderStyleKeywords), name) !=
                                      std::end(kBorderStyleKeywords));
            }
            // Set before the part is judged, which does no harm: if the width is refused, the
            // whole value is refused two lines further down.
            sized = sized || token.is(TokenType::Number) || token.is(TokenType::Dimension);
            if (!acceptsPart(token, tokens)) {
                return false;
            }
        }
    }

private:
    // One to four values of a box's sides: the second and fourth (or the
    // only one) are those of the left and right sides.
    bool acceptsSides(std::string_view value) const {
        // The parts are gathered first, because which sides a part stands for depends on how many
        // there are.
        std::vector<Token> parts;
        Tokenizer tokens(value);
        for (Token token = tokens.next(); !token.is(TokenType::End); token = tokens.next()) {
            // Functions and brackets are refused at once, as their contents would otherwise be
            // taken for parts of their own.
            if (token.is(TokenType::Function) || token.opensBlock()) {
                return false;
            }
            if (!token.is(TokenType::Whitespace)) {
                // Commas, slashes and comments are gathered as parts too, and acceptsPart then
                // refuses them.
                parts.push_back(std::move(token));
            }
        }
        if (parts.empty() || parts.size() > 4) {
            return false;
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // CSS gives the sides in the order top, right, bottom, left. Counted from 0, the odd
            // places are therefore right and left and the even ones top and bottom, and this holds
            // for two and three values as well. A single value stands for all four sides and must
            // pass both shapes.
            const bool leftOrRight = parts.size() == 1 || i % 2 == 1;
            const bool topOrBottom = parts.size() == 1 || i % 2 == 0;
            // acceptsPart wants a tokenizer for the arguments of functions. No function gets this
            // far, so an empty one will do.
            Tokenizer none(std::string_view{});
            if ((leftOrRight && !ValueReader(*mShape.leftAndRight, mReach).acceptsPart(parts[i], none)) ||
                (topOrBottom && !acceptsPart(parts[i], none))) {
                return false;
            }
        }
        return true;
    }

    bool accepts(unsigned part) const { return (mShape.parts & part) != 0; }

    // The range is chosen by the unit after conversion, so a length is compared either as em or as
    // px and never as both.
    bool acceptsLength(double number, std::string_view unit) const {
        const Length length = lengthOf(number, unit, mReach);
        switch (length.kind) {
        case Length::Kind::Em:
            return mShape.lengths.em.holds(length.value);
        case Length::Kind::Px:
            return mShape.lengths.px.holds(length.value);
        case Length::Kind::Other:
            break;
        }
        return false;
    }

    // A shape that takes colours takes any name, as colour names are not listed here. Its keyword
    // list then keeps nothing out, and a name it must not have belongs in its refused names.
    bool acceptsName(std::string_view name) const {
        const std::string lower = html::toLowerAscii(name);
        return accepts(kAnyName) || accepts(kColor) ||
               (accepts(kKeyword) &&
                std::find(mShape.keywords.begin(), mShape.keywords.end(), lower) != mShape.keywords.end());
    }

    // Judges one part by the type of its token. Types without a case of their own are refused,
    // among them comments, broken strings, stray brackets and delimiters such as "!".
    bool acceptsPart(const Token& token, Tokenizer& tokens) const {
        switch (token.type) {
        case TokenType::Ident:
            // "inherit" and its like are no part of a longer value: "1px inherit" is refused even
            // where any name may stand.
            return !isGlobalKeyword(html::toLowerAscii(token.value)) && acceptsName(token.value);
        case TokenType::Number:
            // A bare 0 is a length in CSS and needs no unit. Another bare number passes just where
            // the shape takes numbers: "5" is refused as a padding.
            return (token.number == 0 && accepts(kLength)) || (accepts(kNumber) && mShape.numbers.holds(token.number));
        case TokenType::Dimension:
            return accepts(kLength) && acceptsLength(token.number, token.value);
        case TokenType::Percentage:
            return accepts(kPercent) && mShape.lengths.percent.holds(token.number);
        case TokenType::Hash:
            return accepts(kColor);
        case TokenType::String:
            return accepts(kString);
        case TokenType::Url:
            // An unquoted url(a.png) is a single token. With quotes it comes as a function and is
            // read in acceptsFunction.
            return accepts(kUrl);
        case TokenType::Function:
            return acceptsFunction(token, tokens);
        default:
            return false;
        }
    }

    // A colour function of numbers, a url() of a string, or what names a
    // font face's source: format("woff2"), local(Charis SIL).
    bool acceptsFunction(const Token& function, Tokenizer& tokens) const {
        // Reads the arguments up to the closing bracket when the function is one the shape takes.
        // After a refusal the tokenizer stands somewhere within them, which does not matter, as
        // the whole value is then refused.
        const std::string name = html::toLowerAscii(function.value);
        const bool color = accepts(kColor) && isColorFunction(name);
        const bool url = accepts(kUrl) && name == "url";
        if (accepts(kFontSource) && (name == "format" || name == "local" || name == "tech")) {
            return acceptsNamesAndStrings(tokens);
        }
        // calc(), var() and gradients end here along with unknown functions. What they come to is
        // not in the text, so no range could be held against it.
        if (!color && !url) {
            return false;
        }
        int strings = 0;
        while (true) {
            const Token token = tokens.next();
            switch (token.type) {
            case TokenType::CloseParen:
                // A url() needs exactly one string. For a colour the kinds of its arguments are
                // checked but not their number.
                return color || strings == 1;
            case TokenType::Whitespace:
                break;
            case TokenType::String:
                // Strings belong to url() alone, and a second one is refused.
                if (!url || ++strings > 1) {
                    return false;
                }
                break;
            case TokenType::Number:
            case TokenType::Percentage:
            case TokenType::Dimension:
            case TokenType::Comma:
                if (!color) {
                    return false;
                }
                break;
            case TokenType::Delim:
                // The slash before the opacity, as in "rgb(0 0 0 / 50%)".
                if (!color || !token.isDelim('/')) {
                    return false;
                }
                break;
            case TokenType::Ident:
                // "none" stands for a colour component that is left out, as in "hsl(none 0% 50%)".
                // No other name may stand among the arguments.
                if (!color || !text::equalsIgnoreAsciiCase(token.value, "none")) {
                    return false;
                }
                break;
            default:
                // Also reached at the end of the text, so a function that is never closed is
                // refused, and at an inner function, so "rgb(var(--r), 0, 0)" is refused as well.
                return false;
            }
        }
    }

    // Names, strings and commas up to the ")" that ends the arguments.
    static bool acceptsNamesAndStrings(Tokenizer& tokens) {
        while (true) {
            const Token token = tokens.next();
            if (token.is(TokenType::CloseParen)) {
                return true;
            }
            // The end of the text is none of these types either, so the loop always ends, with a
            // refusal when the bracket stays open.
            if (!token.is(TokenType::Ident) && !token.is(TokenType::String) && !token.is(TokenType::Whitespace) &&
                !token.is(TokenType::Comma)) {
                return false;
            }
        }
    }

    const ValueShape& mShape;
    StyleReach mReach;
};

// "U+0-7F", "U+0400-04FF, U+2000-206F", "U+4??": ranges of code points, as
// a font face names those it has.
bool isUnicodeRangeList(std::string_view value) {
    std::size_t at = 0;
    // Moves past at most six digits and answers whether there was at least one. A seventh digit
    // stays unread and is refused below, where a comma or the end must follow.
    const auto hexRun = [&value, &at](bool wildcards) {
        const std::size_t start = at;
        while (at < value.size() && at - start < 6 &&
               (text::hexDigitValue(value[at]) >= 0 || (wildcards && value[at] == '?'))) {
            ++at;
        }
        return at > start;
    };
    while (true) {
        while (at < value.size() && value[at] == ' ') {
            ++at;
        }
        // The length is tested first, so that neither character is read past the end. An empty
        // value and a comma with nothing behind it are refused here too.
        if (at + 2 > value.size() || (value[at] != 'u' && value[at] != 'U') || value[at + 1] != '+') {
            return false;
        }
        at += 2;
        if (!hexRun(true)) {
            return false;
        }
        if (at < value.size() && value[at] == '-') {
            ++at;
            // Question marks may stand in the first number but not in the one that ends a range.
            if (!hexRun(false)) {
                return false;
            }
        }
        while (at < value.size() && value[at] == ' ') {
            ++at;
        }
        // The only way to pass: the text ends right after a whole range and the blanks behind it.
        if (at == value.size()) {
            return true;
        }
        if (value[at] != ',') {
            return false;
        }
        ++at;
    }
}

// The property's name without a vendor prefix, in lower case.
std::string standardName(std::string_view property) {
    // Trimmed and lowered so that it can be compared with the table, whose names are all in lower
    // case.
    std::string name = html::toLowerAscii(text::trimBlanks(property));
    // At most one prefix is taken off. The table therefore lists "tap-highlight-color" and
    // "font-smoothing" without theirs. A custom property such as "--accent" begins with none of
    // these, stays as it is and is not found.
    for (const std::string_view prefix : {"-webkit-", "-moz-", "-ms-", "-o-"}) {
        if (std::string_view(name).starts_with(prefix)) {
            return name.substr(prefix.size());
        }
    }
    return name;
}

// A binary search, which is why the table must stay sorted: an entry out of order could be missed
// and its property refused.
const AllowedProperty* findProperty(std::string_view name) {
    const auto* const end = std::end(kProperties);
    const auto* const found = std::lower_bound(std::begin(kProperties), end, name,
                                               [](const AllowedProperty& p, std::string_view n) { return p.name < n; });
    // The search gives the first name that is not smaller, which may be another one: "font-colour"
    // lands on "font-display". Hence the comparison, after the test for the end of the table.
    return found != end && found->name == name ? found : nullptr;
}

// --- Reaching links ------------------------------------------------------------------------------

// Elements the writers never put inside a link: blocks, tables, the page.
constexpr std::string_view kNeverInLink[] = {
    "article",  "aside",      "audio",   "blockquote", "body",   "caption", "col",     "colgroup", "dd",
    "div",      "dl",         "dt",      "fieldset",   "figcaption", "figure", "footer", "form",   "h1",
    "h2",       "h3",         "h4",      "h5",         "h6",     "header",  "hr",      "html",     "iframe",
    "input",    "li",         "main",    "nav",        "ol",     "p",       "pre",     "section",  "select",
    "table",    "tbody",      "td",      "textarea",   "tfoot",  "th",      "thead",   "tr",       "ul",
    "video",
};

// The classes of the links that open an address outside the application,
// which the program draws.
constexpr std::string_view kOutsideLinkClasses[] = {"web-link", "email-link", "tel-link", "link"};

template <std::size_t N>
bool isOneOf(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The element type and the classes of a selector's last compound (the
// element the rule styles), read from its tokens; the type is "" when none
// is named, and "|" when a namespace makes it unknown. A rule for the first
// letter or line of a block reaches no link: the words of a link stand in
// boxes of their own, where the block's first letter and line stop.
struct Subject {
    std::string type;
    std::vector<std::string> classes;
};

// Starts the subject afresh at each compound, so that what is left at the end is the last one:
// "td.c > a.web-link" gives the type "a" and the class "web-link". It expects a single selector,
// as a comma does not separate anything here.
Subject subjectOf(std::string_view selector) {
    Subject subject;
    bool newCompound = true;
    bool afterDot = false;
    Tokenizer tokens(selector);
    while (true) {
        const Token token = tokens.next();
        if (token.is(TokenType::End)) {
            return subject;
        }
        // White space counts as a combinator too. The blanks around ">" merely set the flag again,
        // and the subject is cleared only when a real token follows, so trailing blanks do not
        // lose it.
        const bool combinator = token.is(TokenType::Whitespace) || token.isDelim('>') || token.isDelim('+') ||
                                token.isDelim('~');
        if (combinator) {
            newCompound = true;
            afterDot = false;
            continue;
        }
        if (token.is(TokenType::Comment)) {
            continue;
        }
        if (newCompound) {
            subject = {};
            newCompound = false;
            // A type can only be the first token of its compound. With any other first token, as
            // in ".note", the type stays empty and the token is looked at below.
            if (token.is(TokenType::Ident) || token.isDelim('*')) {
                subject.type = token.is(TokenType::Ident) ? html::toLowerAscii(token.value) : "*";
                continue;
            }
        }
        // In "svg|a" the type read so far was the namespace. It is replaced by "|", which matches
        // no element name, so mayReachLink takes the rule as one that may reach a link.
        if (token.isDelim('|')) {
            subject.type = "|";
        } else if (afterDot && token.is(TokenType::Ident)) {
            // Only a name right after a dot is a class. The name of a pseudo-class or of an
            // element behind a namespace is passed over.
            subject.classes.push_back(html::toLowerAscii(token.value));
        }
        afterDot = token.isDelim('.');
        if (token.opensBlock()) {
            // What stands in brackets describes other conditions, not the subject: the class in
            // "td:not(.web-link)" must not be counted, and a blank in there must not start a new
            // compound.
            skipBlock(tokens, token);
        }
    }
}

// Says yes when in doubt, as that leads to the stricter shapes. Selectors without a type, "*", "|"
// and elements such as "span" all may reach a link.
bool mayReachLink(const Subject& subject) {
    if (isOneOf(kNeverInLink, subject.type)) {
        return false;
    }
    if (subject.type == "a" || subject.type == "img") {
        // A drawn link has none but the listed classes, so "a.note" and "a.web-link.note" cannot
        // match one. A bare "a" has no classes, for which all_of answers true, and so it does
        // reach links.
        return std::all_of(subject.classes.begin(), subject.classes.end(),
                           [](const std::string& name) { return isOneOf(kOutsideLinkClasses, name); });
    }
    return true;
}

} // namespace

// Takes a closing "!important" off, in any case and with blanks around the "!": "red ! Important"
// gives "red". The answer is a view into the given value, which must live as long as it is used.
std::string_view withoutImportant(std::string_view value) {
    std::string_view rest = text::trimBlanks(value);
    constexpr std::string_view kImportant = "important";
    // The length is compared first, since the subtraction behind it would wrap around for a
    // shorter value.
    if (rest.size() < kImportant.size() ||
        !text::equalsIgnoreAsciiCase(rest.substr(rest.size() - kImportant.size()), kImportant)) {
        return rest;
    }
    std::string_view before = text::trimBlanks(rest.substr(0, rest.size() - kImportant.size()));
    // A value can end in the word without being marked: "unimportant" has "un" before it and no
    // "!", and comes back whole.
    if (!before.ends_with('!')) {
        return rest;
    }
    before.remove_suffix(1);
    return text::trimBlanks(before);
}

// A rule is judged as a whole, so one selector that may reach a link is enough: "td, .note" gives
// Link because of ".note". An empty list and one with a broken selector give Link too, the
// stricter answer.
StyleReach reachOf(std::string_view selectors) {
    const std::vector<std::string> list = splitSelectorList(selectors);
    if (list.empty() || !std::all_of(list.begin(), list.end(), [](const std::string& selector) {
            // The check comes first, so subjectOf is given only selectors whose brackets and
            // strings are closed.
            return isSelector(selector) && !mayReachLink(subjectOf(selector));
        })) {
        return StyleReach::Link;
    }
    return StyleReach::NoLink;
}

// An empty answer means that the declaration may stand. The steps go from the property to the
// value, so an unknown property is refused before its value is looked at.
std::string_view allowListRefusal(std::string_view property, std::string_view value, StyleReach reach) {
    const std::string name = standardName(property);
    const AllowedProperty* allowed = findProperty(name);
    if (allowed == nullptr) {
        return placesElement(name) ? kPlacesElement : kNoStyleForText;
    }
    const ValueShape* shape = reach == StyleReach::Link ? allowed->link : allowed->noLink;
    // Properties such as "width" and "content" have no shape for links and are refused there with
    // any value, "initial" and the empty one included.
    if (shape == nullptr) {
        return kPlacesElement;
    }
    const std::string_view plain = withoutImportant(value);
    // Also the case for a value that is nothing but "!important". ValueReader therefore gets no
    // empty values from here.
    if (plain.empty()) {
        return {};
    }
    // "initial" passes for any property that has a shape. The others pass on a link just where
    // both reaches share one shape: "color: inherit" does, "font-size: inherit" does not, as the
    // text around may be larger than a link's own words may be.
    if (const std::string keyword = html::toLowerAscii(plain); isGlobalKeyword(keyword)) {
        // "inherit" would take what an element around it may have, which a
        // link may not.
        return keyword == "initial" || allowed->link == allowed->noLink || reach == StyleReach::NoLink
                   ? std::string_view()
                   : kPlacesElement;
    }
    // Recognised by its address, so the table must point to this very shape. Its parts are 0, and
    // ValueReader would refuse any value for it.
    if (shape == &kUnicodeRange) {
        return isUnicodeRangeList(plain) ? std::string_view() : kNoStyleForText;
    }
    return ValueReader(*shape, reach).accepts(plain) ? std::string_view() : kPlacesElement;
}

std::span<const AllowedProperty> allowedProperties() {
    return kProperties;
}

namespace {

// The sizes a link's words are drawn at on a page, in px.
constexpr int kLeastLinkFontSize = 8;
constexpr int kMostLinkFontSize = 64;

// The selector of each drawn link, with the suffix after it, in a list.
std::string eachDrawnLink(std::string_view suffix) {
    // The suffix is written after each class, because a comma ends a selector: put once at the
    // end, " *" would apply to the last link class alone.
    std::string list;
    for (const std::string_view name : kOutsideLinkClasses) {
        list += list.empty() ? "a." : ", a.";
        list += name;
        list += suffix;
    }
    return list;
}

} // namespace

std::string drawnLinkSelector() {
    return eachDrawnLink("");
}

int drawnLinkFontSize(int textSize) {
    // A text size of 5 gives 8, 20 stays 20, and 100 gives 64.
    return std::clamp(textSize, kLeastLinkFontSize, kMostLinkFontSize);
}

// The theme's name must match exactly, capital letters included. Any other name gets the dark text
// on the light ground at the end.
LinkPaint drawnLinkPaint(std::string_view colorTheme) {
    // The grounds of the program's own themes, and a text colour that reads
    // on each at a contrast of more than 8.
    if (colorTheme == "Dark") {
        return {"#9ecbff", "#000000"};
    }
    if (colorTheme == "Sepia") {
        return {"#3b2410", "#e9d8ba"};
    }
    return {"#0b3d91", "#f0f0f0"};
}

namespace {

// The paint of the links and of their words (which take all of theirs from
// the link), and of a selection in them: the text on the link's own ground,
// opaque, with nothing drawn over or around its letters. The rest of what
// could hide the letters (opacity, filters, blending, clipping, masks,
// visibility) the link's "all: initial" resets, and no edition may set it
// on what stands around a link.
std::string paintRules(const LinkPaint& paint) {
    const std::string text(paint.text);
    const std::string ground(paint.background);
    // Links to such addresses that a page of the edition's own HTML holds
    // as it wrote them take the same colours; what they hold takes the
    // link's. (What the page's style attributes paint otherwise, the judge
    // of the reader's clicks judges by what it shows.)
    std::string written;
    // Two lists, as they are used differently: "written" follows the drawn links' selectors and so
    // starts with a comma, while "within" opens a rule of its own and must not.
    std::string within;
    // The colon belongs to each start of an address, so "http:" does not match "https:" and both
    // are needed.
    for (const std::string_view scheme : {"http:", "https:", "mailto:", "tel:"}) {
        const std::string selector = "a[href^=\"" + std::string(scheme) + "\"]";
        written += ", " + selector;
        within += (within.empty() ? "" : ", ") + selector + " *";
    }
    // Browsers fill letters with -webkit-text-fill-color where it is set and ignore "color" then,
    // so both are given the same value.
    std::string rules = eachDrawnLink("") + written + " { color: " + text + " !important; background-color: " +
                        ground + " !important; -webkit-text-fill-color: " + text + " !important; }\n";
    // Elements in such a link could have colours of their own. They are told to take the link's,
    // so that its words and ground stay the pair chosen here.
    rules += within +
             " { color: inherit !important; background-color: inherit !important; "
             "-webkit-text-fill-color: inherit !important; }\n";
    // The two colours change places in a selection, so marked words still differ from their
    // ground, and the underline turns with the letters. The elements within a link need their own
    // selector, as they have a selection style of their own.
    rules += eachDrawnLink("::selection") + ", " + eachDrawnLink(" *::selection") + " { color: " + ground +
             " !important; background-color: " + text + " !important; -webkit-text-fill-color: " + ground +
             " !important; -webkit-text-stroke-width: 0 !important; text-shadow: none !important; "
             "text-decoration-color: " + ground + " !important; }\n";
    return rules;
}

} // namespace

// Written only in the layer, unlike linkContentRules. Among "!important" declarations the order of
// layers is reversed, so these outweigh those that stand in no layer. The paint rules end in a
// line break, which puts the closing bracket on a line of its own.
std::string linkPaintRules(const LinkPaint& paint) {
    return "@layer link-bounds {\n" + paintRules(paint) + "}";
}

// The size and the colours are put into the text as they are given. The size must therefore be a
// whole CSS length with its unit, such as "16px".
std::string linkContentRules(std::string_view fontSize, bool withDirection, const LinkPaint& paint) {
    // Every link of a class below is drawn by the program: its words in
    // boxes of their own (see outsideLinkHtml), in a font and at a size no
    // edition chooses, none of its rules reaching the link or what stands
    // in it. A word box is an atomic inline: justification does not widen
    // it, and the first letter and line of the block around it stop short
    // of it, so that drop caps stay where no link opens the block.
    const auto each = eachDrawnLink;
    // "all" leaves "direction" and "unicode-bidi" untouched, so they have to be named here.
    // Without withDirection neither is written, and a link keeps whatever direction it has.
    const std::string_view linkDirection =
        withDirection ? " direction: ltr !important; unicode-bidi: isolate !important;" : "";
    const std::string_view wordDirection =
        withDirection ? " direction: inherit !important; unicode-bidi: isolate !important;" : "";
    std::string rules;
    // "all: initial" has to be the first declaration, as those behind it in the same rule set
    // again what it has just reset.
    rules += each("") + " { all: initial !important; display: inline !important; "
                        "font-family: sans-serif !important; font-size: " +
             std::string(fontSize) +
             " !important; line-height: normal !important; "
             "text-decoration: underline !important; cursor: pointer !important; white-space: normal !important;" +
             std::string(linkDirection) + " }\n";
    // Must follow the rule above. Both have selectors of equal weight for the drawn links, so the
    // later one wins, and in the other order "all: initial" would wipe out the colours.
    rules += paintRules(paint);
    if (withDirection) {
        // The attribute makes this selector weigh more than the first rule's, so it wins over the
        // "ltr" there.
        rules += each("[dir=\"rtl\"]") + " { direction: rtl !important; }\n";
    }
    // "all: inherit" drops what the edition set on these elements, and the declarations behind it
    // then make the word boxes. "overflow" is given twice: a browser that does not know "clip"
    // drops that line and keeps "hidden". A word wider than the line is cut off with an ellipsis.
    rules += each(" *") + " { all: inherit !important; display: inline-block !important; "
                          "white-space: pre !important; max-width: 100% !important; overflow: hidden !important; "
                          "overflow: clip !important; text-overflow: ellipsis !important; "
                          "vertical-align: text-bottom !important;" +
             std::string(wordDirection) + " }\n";
    // "*" matches elements but not the text generated before and after them, so each of these
    // needs its own selector, on the link as well as on what it holds.
    rules += each("::before") + ", " + each("::after") + ", " + each(" *::before") + ", " + each(" *::after") +
             " { content: none !important; display: none !important; }\n";
    // With "inherit" the first letter and line look like the rest of their box, so a drop cap
    // style of the edition's has no effect in a link.
    rules += each("::first-letter") + ", " + each("::first-line") + ", " + each(" *::first-letter") + ", " +
             each(" *::first-line") + " { all: inherit !important; }\n";
    // "all: initial" has also removed the ring that browsers draw around a link reached by
    // keyboard. This brings it back, and the pseudo-class gives the rule enough weight to win.
    rules += each(":focus-visible") + " { outline: auto !important; }\n";
    // Once as they stand, for reading systems that know no layers; once in
    // a layer, whose "!important" no rule of the edition's outweighs.
    return rules + "@layer link-bounds {\n" + rules + "}";
}

} // namespace vellumry::css
