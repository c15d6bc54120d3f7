/*
 * Keeps pairs in a vector for their order and finds them through mIndex, which maps a key to its
 * position; positions stay valid because pairs are only appended or replaced in place. The typed
 * getters build on getValue and then test which alternative the variant holds. add also maintains
 * mOpenArray, a non-owning pointer to an array stored here. Writing recurses through appendValue
 * into nested objects and arrays.
 */
#include "common/json/ALCJsonObject.h"

ALCJsonObject::ALCJsonObject() = default;
ALCJsonObject::~ALCJsonObject() = default;

// An object or array alternative holding a null pointer counts as NULL_VALUE, in line with
// appendValue, which writes it as null.
ALCJsonValueType ALCJsonObject::getJsonValueType(const vellumry::JsonValue& value) {
    if (std::holds_alternative<std::string>(value)) {
        return ALCJsonValueType::STRING;
    }
    if (const auto* object = std::get_if<std::unique_ptr<ALCJsonObject>>(&value); object && *object) {
        return ALCJsonValueType::OBJECT;
    }
    if (const auto* array = std::get_if<std::unique_ptr<ALCJsonArray>>(&value); array && *array) {
        return ALCJsonValueType::ARRAY;
    }
    return ALCJsonValueType::NULL_VALUE;
}

void ALCJsonObject::add(std::string_view key, vellumry::JsonValue value) {
    const auto* array = std::get_if<std::unique_ptr<ALCJsonArray>>(&value);
    // Read before the value is moved from. Moving the unique_ptr leaves the array at its heap
    // address, so the pointer still holds after storing.
    mOpenArray = array != nullptr ? array->get() : nullptr;
    if (const auto found = mIndex.find(key); found != mIndex.end()) {
        mKeyValuePairs[found->second].second = std::move(value);
        return;
    }
    // The size before the append is the position of the new pair: the third distinct key gets 2.
    mIndex.emplace(std::string(key), mKeyValuePairs.size());
    mKeyValuePairs.emplace_back(std::string(key), std::move(value));
}

ALCJsonArray& ALCJsonObject::addArray(std::string_view key) {
    auto array = std::make_unique<ALCJsonArray>();
    // Taken before the move empties the unique_ptr; it refers to the array until the key is
    // overwritten or this object is destroyed.
    ALCJsonArray& added = *array;
    add(key, std::move(array));
    return added;
}

// Adding a new key can reallocate mKeyValuePairs, so do not keep the pointer across add.
const vellumry::JsonValue* ALCJsonObject::getValue(std::string_view key) const {
    const auto found = mIndex.find(key);
    return found != mIndex.end() ? &mKeyValuePairs[found->second].second : nullptr;
}

// A missing key and a stored null give the same answer; getValue tells them apart.
ALCJsonValueType ALCJsonObject::getValueType(std::string_view key) const {
    const vellumry::JsonValue* value = getValue(key);
    if (value == nullptr) {
        return ALCJsonValueType::NULL_VALUE;
    }
    return getJsonValueType(*value);
}

const ALCJsonObject* ALCJsonObject::getValueAsObject(std::string_view key) const {
    const vellumry::JsonValue* value = getValue(key);
    const auto* object = value != nullptr ? std::get_if<std::unique_ptr<ALCJsonObject>>(value) : nullptr;
    return object != nullptr ? object->get() : nullptr;
}

std::optional<std::string> ALCJsonObject::getValueAsString(std::string_view key) const {
    const vellumry::JsonValue* value = getValue(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

const ALCJsonArray* ALCJsonObject::getValueAsArray(std::string_view key) const {
    const vellumry::JsonValue* value = getValue(key);
    const auto* array = value != nullptr ? std::get_if<std::unique_ptr<ALCJsonArray>>(value) : nullptr;
    return array != nullptr ? array->get() : nullptr;
}

std::string ALCJsonObject::toJsonString() const {
    std::string out;
    appendJsonString(out);
    return out;
}

void ALCJsonObject::appendJsonString(std::string& out) const {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : mKeyValuePairs) {
        if (!first) {
            out += ", ";
        }
        first = false;
        vellumry::json::appendQuoted(out, key);
        out += ": ";
        vellumry::json::appendValue(out, value);
    }
    out += '}';
}
