#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumry::log {

// Outside text (an address, a name) as a log line shows it, so that a reader
// of the log sees what was there: each character that shows nothing or
// moves the text around it (controls, direction marks, embeddings and
// isolates, joiners, line and paragraph separators, spaces other than the
// plain one, code points without a character) is written as its number,
// "\u{202E}", a backslash as "\\" and a byte that is no UTF-8 as "\x{FF}";
// past `mostShown` code points the text is cut, and "..." says so.
std::string escaped(std::string_view text, std::size_t mostShown = 200);

} // namespace vellumry::log
