/*
 * Writes JSON values as text. appendValue chooses by the alternative held, and nested containers
 * recurse through their appendJsonString, which comes back here for each element.
 */
#include "common/json/JsonValue.h"

#include "common/json/ALCJsonArray.h"
#include "common/json/ALCJsonObject.h"

namespace vellumry::json {

void appendValue(std::string& out, const JsonValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Numbers and booleans are held as texts, so a 12 that was read is written as "12".
        appendQuoted(out, *text);
    } else if (const auto* object = std::get_if<std::unique_ptr<ALCJsonObject>>(&value); object && *object) {
        (*object)->appendJsonString(out);
    } else if (const auto* array = std::get_if<std::unique_ptr<ALCJsonArray>>(&value); array && *array) {
        (*array)->appendJsonString(out);
    } else {
        // Reached for a null value and also for an object or array pointer that is null.
        out += "null";
    }
}

void appendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace vellumry::json
