#pragma once

#include "common/json/JsonValue.h"

#include <cstddef>
#include <string>
#include <vector>

// An ordered list of JSON values.
class ALCJsonArray {
public:
    ALCJsonArray();
    ~ALCJsonArray();
    ALCJsonArray(const ALCJsonArray&) = delete;
    ALCJsonArray& operator=(const ALCJsonArray&) = delete;

    void add(vellumry::JsonValue value);
    std::size_t size() const { return mValues.size(); }
    // None when there is no element at `index`.
    const vellumry::JsonValue* get(std::size_t index) const;
    auto begin() const { return mValues.begin(); }
    auto end() const { return mValues.end(); }

    // "[ a, b ]" on one line; an empty array is "[  ]".
    std::string toJsonString() const;
    void appendJsonString(std::string& out) const;

private:
    std::vector<vellumry::JsonValue> mValues;
};
