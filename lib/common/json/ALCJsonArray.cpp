/*
 * Keeps JSON values in insertion order and writes them out, handing each element to appendValue,
 * which calls back into appendJsonString for nested arrays.
 */
#include "common/json/ALCJsonArray.h"

#include "common/json/ALCJsonObject.h"

// Defined here because freeing mValues needs the complete ALCJsonObject, which the header only
// forward-declares.
ALCJsonArray::ALCJsonArray() = default;
ALCJsonArray::~ALCJsonArray() = default;

void ALCJsonArray::add(vellumry::JsonValue value) {
    mValues.push_back(std::move(value));
}

// The pointer lasts only until the next add, which may move the elements.
const vellumry::JsonValue* ALCJsonArray::get(std::size_t index) const {
    return index < mValues.size() ? &mValues[index] : nullptr;
}

std::string ALCJsonArray::toJsonString() const {
    std::string out;
    appendJsonString(out);
    return out;
}

void ALCJsonArray::appendJsonString(std::string& out) const {
    out += "[ ";
    bool first = true;
    for (const vellumry::JsonValue& value : mValues) {
        if (!first) {
            out += ", ";
        }
        first = false;
        vellumry::json::appendValue(out, value);
    }
    out += " ]";
}
