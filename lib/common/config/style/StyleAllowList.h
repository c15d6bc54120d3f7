#pragma once

#include <span>
#include <string>
#include <string_view>

// The declarations an edition's styles may give: those that style text in
// its own place (fonts, colours, decoration, alignment, spacing, borders,
// direction and the like), with lengths bounded so that an element stays at
// its own words. Everything else is refused: a link laid over the page
// would take the clicks meant for the text. One list serves every page, the
// popups, the contents screen and the e-book.
namespace vellumry::css {

// Which elements a style rule may reach.
enum class StyleReach {
    // A link out of the application (a web, e-mail or telephone address),
    // or an element inside one: its box must stay at its own words.
    Link,
    // Only elements that are never such a link nor inside one: paragraphs,
    // blocks, table cells, pictures the writers name, the links between
    // the application's own screens. They may also be sized, floated and
    // shown as blocks, within bounds that keep them in their paragraph.
    NoLink,
};

// Which elements the rule of that selector list reaches: Link unless every
// selector's subject is of an element type that never stands in a link
// ("div.p", "td.tc1", "body"), or is a link or picture of a class that no
// link out of the page has ("a.contents-link", "img.about-image"). A text
// that is no selector list reaches links.
StyleReach reachOf(std::string_view selectors);

// Why the declaration may not stand in a rule of that reach, worded to end
// a log line; empty when it may. The property is matched ignoring case and
// vendor prefixes ("-webkit-"), and the value may end in "!important".
std::string_view allowListRefusal(std::string_view property, std::string_view value, StyleReach reach);

// The value without "!important" at its end, blanks trimmed.
std::string_view withoutImportant(std::string_view value);

// --- The list, for those that check it --------------------------------------------------------------

// A range of lengths of one kind of unit; empty when low > high.
struct UnitRange {
    double low = 1;
    double high = 0;
    constexpr bool empty() const { return low > high; }
    constexpr bool holds(double value) const { return value >= low && value <= high; }
};

// Lengths as em (ex and ch count as em, rem too, where no link is reached),
// as px (pt, pc, in, cm, mm and q converted; sp and dp, the units of the
// edition's interface styles, count as px) and as percentages. Other units
// (of the viewport, of the line) are refused, and so are those of a font
// other than em (ex, ch, rem, ...) where a link is reached: an edition's
// font could make them as large as it likes.
//
// Where a link is reached, what could make its box larger than its words
// is bounded in px whatever the sizes around it: its font size never
// grows past the size around it (at most 1em or 100%) nor past a fixed
// size; on its left and right it takes no padding or border (a link of
// invisible text would be a box that takes clicks), and no element adds
// letter or word spacing, which a link would take from around it; above
// and below, a few px. What moves the words with the box (offsets, margins,
// vertical alignment) stays bounded in em of the link's own size.
struct LengthRanges {
    UnitRange em;
    UnitRange px;
    UnitRange percent;
};

// What a value may be made of.
enum ValuePart : unsigned {
    kKeyword = 1U << 0U,   // one of the shape's keywords
    kAnyName = 1U << 1U,   // any name: a family, a colour's name
    kLength = 1U << 2U,    // within the length ranges
    kPercent = 1U << 3U,   // within the percentage range
    kNumber = 1U << 4U,    // within the number range
    kColor = 1U << 5U,     // a name, "#..." or rgb(), rgba(), hsl(), hsla(), hwb()
    kString = 1U << 6U,    // a quoted string
    kUrl = 1U << 7U,       // a url(), which must name a file of the edition
    kSlash = 1U << 8U,     // "/" between parts ("font: 1em/1.2 serif")
    kCommaList = 1U << 9U, // comma-separated lists of the parts
    kFontSource = 1U << 10U, // format(), local() and tech() of a font face's source
};

struct ValueShape {
    unsigned parts = 0;
    std::span<const std::string_view> keywords;
    LengthRanges lengths;
    UnitRange numbers;
    // At most this many parts between commas.
    int maxParts = 1;
    // The part after "/", judged by its own shape: the line height of "font".
    const ValueShape* afterSlash = nullptr;
    // For one to four values of a box's sides (top, right, bottom, left):
    // those of the left and right sides, judged by this shape.
    const ValueShape* leftAndRight = nullptr;
    // Names refused where any name would do ("larger" in a link's "font",
    // "thick" in its border).
    std::span<const std::string_view> refusedNames = {};
    // A border that a style draws only with a width of 0 given: without
    // one it would be drawn "medium".
    bool drawnOnlyAtZeroWidth = false;
};

// One property of the list, with the value it may have in a rule of each
// reach; none when it may not stand in such a rule at all.
struct AllowedProperty {
    std::string_view name;
    const ValueShape* link;
    const ValueShape* noLink;
};

std::span<const AllowedProperty> allowedProperties();

// What every page and e-book puts after the edition's rules: links out of
// the page (web, e-mail and telephone addresses, and other targets of the
// edition's links) are drawn by the program, their words in its font (a
// generic family, which no font of an edition's can stand for) at
// `fontSize` (a CSS length no ancestor changes: px, or an absolute keyword),
// with a line of normal height, and no rule of the edition's reaches the
// link, what stands in it, or their first letters and lines. With
// `withDirection` the rules also set each link's direction from its dir
// attribute; an e-book's may not (EPUB allows neither direction nor
// unicode-bidi in a style sheet), and there the attribute sets it. In a
// cascade layer too, whose "!important" no rule of the edition's can
// outweigh.
//
// The link and its words are painted in the program's own colours
// (`paint`), the text on a ground of the link's own, so that the link shows
// as a link wherever it lies, whatever lies beneath it; so is a selection
// of them.
struct LinkPaint {
    std::string_view text;
    std::string_view background;
};

// The program's colours for the links of a page in that colour theme
// ("Normal", "Sepia", "Dark"); an edition's own theme gets Normal's. No
// colour of the edition's goes into them.
LinkPaint drawnLinkPaint(std::string_view colorTheme);

std::string linkContentRules(std::string_view fontSize, bool withDirection,
                             const LinkPaint& paint = drawnLinkPaint("Normal"));

// The rules of linkContentRules that paint the links, in the same cascade
// layer: a sheet of them added after the page's takes the place of the
// colours the page was written with (a change of colour theme).
std::string linkPaintRules(const LinkPaint& paint);

// The selector of the links that linkContentRules draws
// ("a.web-link, a.email-link, ...").
std::string drawnLinkSelector();

// The size in px at which a page draws its links' words, for its text at
// that size: the same, within bounds of the program's.
int drawnLinkFontSize(int textSize);

} // namespace vellumry::css
