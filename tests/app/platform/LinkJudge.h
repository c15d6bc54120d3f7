#pragma once

#include "app/platform/WebView.h"

#include <string>

class QWidget;

// The real engine's verdict on the links out of a page (to web, e-mail and
// telephone addresses): whether a click away from a link's words lands on
// the link. The judge is the engine's own hit test
// (document.elementFromPoint) against the boxes of the link's characters
// (Range.getClientRects of its text), not the rules that draw the link.
namespace vellumry::test {

// "" when no click farther than 8 px from the box of every character of a
// link's text that shows something lands on that link, once the page is
// laid out (waitForLayout); else where one does and on which link ("link 3:
// a click at ..."). Characters of no width (U+200B) have no box, nor have
// blanks, but for a blank between the words of a link that shows some (at
// most half an em wide): a link of them alone may take no click at all. A
// character's box is the engine's, cut to twice its font size in height and
// in width, as large as a text font makes it: a font that makes it larger
// (or whose glyphs draw nothing in so large a box) is one the link must not
// have taken. The page is looked at a point every 8 px, screen by screen (12
// screens down and 4 across at most), and every 2 px about each link; a
// little at a time, so that each script of the judge's ends soon however
// busy the machine.
std::string judgeLinks(platform::WebView& view);

// "" when every link out of the page (those the program draws and those an
// edition's own HTML holds) shows each of its letters to the reader; else
// which does not ("link 3: ..."). Judged from the pixels of the view's
// widget: each link is scrolled into view and drawn twice, once as it is
// and once with its letters (only they) made transparent by its own style
// attributes, its underline left out of both; every letter's box must hold a pixel that stands out from
// the same pixel without the letter by a contrast of at least 3. Whatever
// lies beneath the link, wherever the link lies, a letter drawn in the
// colour of what is behind it shows nothing.
std::string judgeLinkInk(platform::WebView& view, QWidget& widget);

} // namespace vellumry::test
