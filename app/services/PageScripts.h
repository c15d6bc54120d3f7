#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ALSElementPositions;

// The small scripts the application sends into a chapter page to find a
// verse, measure the view and colour or fade a verse, with the reading of
// their answers and the rule that chooses where to scroll. A verse the page
// splits into parts has its first part under its id (or the id followed by
// "a") and the others under the id followed by "+1", "+2" ...; the colouring
// scripts treat every part. Ids and colours go into the scripts as string
// literals, so no text can change what a script does.
namespace vellumry::services {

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
std::string fadeElementScript(std::string_view elementId, std::string_view startRgbArray, std::string_view endRgbArray);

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
