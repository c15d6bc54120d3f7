#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ALSElementPositions;

// The small scripts the application sends into its pages: to find a verse,
// measure the view, colour, fade, select, highlight and bookmark a verse,
// change the colour theme and the text size, and hide an entry of a list,
// with the reading of their answers and the rule that chooses where to
// scroll. A verse the page splits into parts has its first part under its id
// (or the id followed by "a") and the others under the id followed by "+1",
// "+2" ...; the colouring scripts treat every part. Every text (ids, style
// names, colours, sizes) goes into a script as a string literal, and numbers
// as numbers, so no text can change what a script does.
namespace vellumry::services {

// One rule a colour theme adds on top of a page's style sheet: the selector
// "span.wj" and the declaration "color: #FF0000".
struct StyleRule {
    std::string selector;
    std::string declaration;

    bool operator==(const StyleRule&) const = default;
};

// Answers the element's offsetTop when its bottom is out of view, else 0;
// reports the bottom through the page's returnElementBottom on the way.
std::string locateElementScript(std::string_view elementId);
// Answers the usable height of the view.
std::string windowHeightScript();
// Sets the background of every part of the element to the CSS colour; the
// empty colour gives the parts back the page's own background.
std::string colorElementScript(std::string_view elementId, std::string_view color);
// Fades every part of the element from one colour to the other over three
// seconds and then leaves it without a background of its own. The colours
// are "[r,g,b]" array texts.
// The arrays are those of ALCColorUtils::hexColorToRgbArray: numbers only.
std::string fadeElementScript(std::string_view elementId, std::string_view startRgbArray, std::string_view endRgbArray);

// The page functions of the selection and of the marks, called on a verse.
// Marks the verse selected or not.
std::string markSelectedScript(std::string_view elementId, bool selected);
std::string deselectElementsScript(std::string_view elementId);
// Gives the verse the highlight of the pen ("hlp" and its number).
std::string highlightElementsScript(std::string_view elementId, int32_t pen);
std::string removeHighlightingScript(std::string_view elementId);
// Puts a bookmark mark linked to the chapter's bookmark at `index` after
// the verse.
std::string addBookmarkScript(std::string_view elementId, int32_t index);
// Marks the verses whose bookmarks, highlights or notes are not saved yet
// (every part of each, and its bookmarks), and no others.
std::string markUnsavedScript(const std::set<std::string>& elementIds);

// An element the read-along colours (a verse or phrase given its own
// background colour by script, also while that colour fades away).
inline constexpr std::string_view kReadAlongSelector = "[style*=\"background-color\"]";

// "changeColors": puts the theme's rules, in their order, into a style
// sheet of their own that the page takes after its own style sheets (its
// adopted style sheet), in place of that of the theme before, and gives
// what the read-along colours now the read-along colour `readAlongColor`
// (left as it is when that is empty).
// The rules go in as one array of pairs of string literals, so that
// whatever a selector or declaration holds, it reaches addRule as it is; a
// rule the engine cannot read is left out and the others still added.
std::string changeColorsScript(const std::vector<StyleRule>& rules, std::string_view readAlongColor);
// "changeFontSize": sets the size of the body's text, in pixels.
std::string changeFontSizeScript(int32_t size);
// Sets the size of the words of the links the page draws (those to web,
// e-mail and telephone addresses) for text of that size, over what the page's
// style sheet gave them.
std::string changeLinkFontSizeScript(int32_t textSize);
// Paints the links the page draws in the program's colours of that colour
// theme, in place of those the page was written with.
std::string changeLinkPaintScript(std::string_view colorTheme);
// Hides the entry of the annotation list page whose element has that id.
std::string hideAnnotationScript(std::string_view entryId);

// The located offset: the answer read as a decimal integer, 0 when it does
// not read as one (a missing element answers nothing).
int32_t readLocatedOffset(std::string_view answer);
// The view height: the answer read as a 32-bit float and cut toward zero;
// none when it is not a finite number in integer range.
std::optional<int32_t> readWindowHeight(std::string_view answer);

// Where to scroll to show an element whose top is at `elementTop` and whose
// bottom is at `elementBottom` in a view `windowHeight` high: to the nearest
// section heading at or above the element when the heading and the whole
// element fit in the view together, else to the element's top. Without
// heading positions, to the element's top.
int32_t scrollTarget(int32_t elementTop, int32_t elementBottom, int32_t windowHeight,
                     const ALSElementPositions* sectionHeadings);

} // namespace vellumry::services
