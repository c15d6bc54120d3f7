#pragma once

#include <QString>

namespace vellumry::services {

// Text as the reader is to see every character of it: each character that
// draws nothing, draws where it does not stand or changes how the text
// around it is laid out (a control other than a line break or a tab, a
// format character such as a zero-width space or a mark of direction, a
// line or paragraph separator, a character no font has, and anything
// Unicode says a program may leave undrawn) shows as "⟨U+200B⟩". The opening
// bracket of that form shows in it too, so that no text can pass for one:
// every "⟨" of the result begins the name of a character.
QString visibleText(const QString& text);

// Whether `c` shows in `visibleText` as its name.
bool showsAsItsName(char32_t c);

} // namespace vellumry::services
