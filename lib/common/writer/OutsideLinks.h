#pragma once

#include <string>
#include <string_view>

// Links out of the page (to web, e-mail and telephone addresses, and the
// other targets of an edition's markdown links) as the program draws them:
// their words are plain text, each word a box of its own, in the program's
// font and size (see linkContentRules), so that no style or font of the
// edition's can make a link larger than its words, lay it over the page, or
// make it a box that shows nothing.
namespace vellumry::html {

// The class a link to that address gets: "web-link" (http, https),
// "email-link" (mailto), "tel-link" (tel), and "link" for any other.
std::string_view outsideLinkClass(std::string_view address);

// The link to `address` (as a page writes it in its href, character
// references kept) of that class, showing the words of `linkMarkup` (HTML
// text: its tags go, its words and character references stay, a picture in
// it stands before the link). Runs of blanks become one blank, and blanks at
// either end stand outside the link. A link whose words show nothing
// (blanks, zero-width and other invisible characters only) shows the
// address; one whose address shows nothing too is no link, only what stood
// around its words.
//
// <a href="address" class="web-link" dir="ltr"><span>Bible </span><span>Society</span></a>
//
// The direction is that of the words' first strong character (left to right
// without one), as the words read whatever the paragraph's direction.
std::string outsideLinkHtml(std::string_view address, std::string_view className, std::string_view linkMarkup);

} // namespace vellumry::html
