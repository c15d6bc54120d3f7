#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

class ALCJsonArray;
class ALCJsonObject;

namespace vellumry {

// One JSON value: none (null), a text, an object or an array. Numbers and the
// words true and false are kept as the texts they were written as.
using JsonValue = std::variant<std::monostate, std::string, std::unique_ptr<ALCJsonObject>, std::unique_ptr<ALCJsonArray>>;

namespace json {

// Appends the value as JSON: none as null, a text quoted and escaped.
void appendValue(std::string& out, const JsonValue& value);

// Appends the text between double quotes, escaping the quote, the backslash
// and every control character.
void appendQuoted(std::string& out, std::string_view text);

} // namespace json
} // namespace vellumry
