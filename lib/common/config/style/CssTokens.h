#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks of the edition's style names and values before they go into a
// page's style block or style attribute: each must read as the one CSS part
// it stands for (read by the CSS tokenizer, as browsers read it), so that
// nothing in it can end the declaration, the rule or the style element
// ("</style>", "}", ";", an open string or comment).
namespace vellumry::css {

// A selector: names, classes, ids, pseudo-classes, attribute tests and
// combinators ("div.c", "a:link", "td, th", "p > span", "[dir=rtl] .x"),
// with brackets and quotes closed.
bool isSelector(std::string_view text);

// The selectors of a list, split at the commas that stand outside strings,
// comments, brackets and parentheses, each trimmed of blanks, empty ones
// left out:
// "a, b[title='x,y'], :is(c, d)" gives "a", "b[title='x,y']" and
// ":is(c, d)". What comes out is not checked: each piece is a selector only
// when isSelector says so.
std::vector<std::string> splitSelectorList(std::string_view list);

// A property name ("color", "-webkit-tap-highlight-color", "--accent").
bool isPropertyName(std::string_view text);

// A declaration value on one line: strings closed on the line, each kind of
// bracket closed by its own kind, no ";" outside a string, no "{", "}",
// "<" or comment anywhere, and no backslash at its end (it would escape what
// is written after the value). The empty value passes.
bool isValue(std::string_view text);

// A file name that a "url('...')" may hold: no quote, backslash, bracket,
// "<" or line break.
bool isUrlText(std::string_view text);

// A colour as the pages write it into rules, style attributes and their own
// scripts: a name, a "#" value or a colour function ("rgba(0, 0, 0, 0.5)"),
// nothing that could leave a value, a string or an attribute.
bool isPlainColor(std::string_view text);
// The colour when it is plain, else "" with a log line naming what it is
// the colour of.
std::string plainColor(std::string_view color, std::string_view what);

} // namespace vellumry::css
