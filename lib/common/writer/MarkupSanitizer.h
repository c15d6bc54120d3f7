#pragma once

#include <string>
#include <string_view>

namespace vellumry::html {

// The edition's own markup (book titles, footers, the about text, texts of
// the app definition) reduced to what a page may show of it: the inline
// formatting b, i, em, strong, u, sup, sub, br and span (with its class),
// links to web, e-mail and telephone addresses (a with href, drawn by the
// program as outsideLinkHtml draws them: their words only, a picture in one
// before it; a link inside a link keeps its text only) and pictures of the
// edition (img with src inside the assets folder, and alt; a picture without
// such a file goes). Every other attribute goes, and every other tag goes
// while its text stays; script,
// style, template, iframe, object, noscript, svg and math go with their
// content, comments and declarations go whole. A "<" that starts no tag and
// an "&" that starts no character reference are escaped. Elements left open
// are closed at the end, and an end tag with no open element goes, so the
// result nests well and closes everything it opens. No text is lost.
std::string sanitizeMarkup(std::string_view markup);

// The same for text that stands inside a link of the page's own (a contents
// tile, a book button): a link of its own would split that link in two and
// take the taps meant for it, so its tags go too and its text stays.
std::string sanitizeMarkupInsideLink(std::string_view markup);

} // namespace vellumry::html
