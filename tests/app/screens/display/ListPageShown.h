#pragma once

// Waits for what a reader's list page shows: the page of a body class once
// it is made to read (the view hides each page until then), and a frame the
// engine drew after a change to the page.
#include "app/platform/WebView.h"

#include <string>
#include <string_view>

namespace vellumry::screens::testing {

// Runs the loop until the view holds the page of that body class and shows
// it; false when it never does.
bool listPageShown(platform::WebView& page, std::string_view bodyClass);

// What the page says of itself where it does not show: its body class and
// opacity.
std::string listPageState(platform::WebView& page);

// Runs the loop until the engine has drawn a frame of the page as it stands
// now (the frame after the next one begins after every change made so far);
// false when it never does.
bool pageDrewAFrame(platform::WebView& page);

} // namespace vellumry::screens::testing
