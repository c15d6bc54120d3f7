#pragma once

#include "scripture/writer/ListPageNumbers.h"

#include <QColor>

#include <chrono>
#include <string>

namespace vellumry::platform {
class WebView;
}

namespace vellumry::services {

// The family a reader's list falls back to where the edition's font draws
// nothing of its text: the desktop's own, in which the list's figures are
// always drawn.
inline constexpr std::string_view kListFallbackFontFamily = vellumry::listpage::kProgramFontFamily;

// The script for `WebView::showContentAfter` that makes every text of a
// reader's list page read, as the engine draws it: a colour of the edition's
// that reads below 4.5:1 on the ground the text lies on gives way to
// `preferredText` (or black or white, where that does not read either), a
// font that does not draw its text to the desktop's own, both over every
// rule of the page's style sheet. `viewGround` is what the view shows where
// the page draws no ground of its own.
std::string readableListTextScript(const QColor& preferredText, const QColor& viewGround);

// The script the view falls back on where that one did not finish: every
// element of the page in `preferredText` (or black or white, where that does
// not read on `viewGround`) on the view's ground, in the desktop's font.
std::string programListLookScript(const QColor& preferredText, const QColor& viewGround);

// How long a list page waits for its fonts to be checked before it shows in
// the program's own look: a page never stays blank.
inline constexpr std::chrono::milliseconds kListCheckWait{10000};

class ThemeColors;

// The program's own colour for the text of a reader's list, tried where the
// edition's does not read: the theme's text colour.
QColor preferredListTextColor(const ThemeColors& colors);

// Makes the list page the view has just loaded read on `viewGround`,
// preferring the theme's text colour, then shows its content (which the
// view hides for each page it loads).
void showReadableList(platform::WebView& view, const ThemeColors& colors, const QColor& viewGround);

} // namespace vellumry::services
