#pragma once

#include "common/json/ALCJsonObject.h"
#include "common/json/JsonValue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reads JSON text into an ALCJsonObject in one pass. It never reports an
// error: it takes what it can from malformed input and skips the rest.
//
// Values are texts, objects, arrays or none (null); numbers and the words
// true and false are kept as the texts they were written as. Text before the
// first "{" is skipped, so a document that is not an object reads as none.
//
// The root and the open objects live as long as the parser: a second parse
// continues where the first stopped.
class ALCJsonParser {
public:
    ALCJsonParser();
    ~ALCJsonParser();
    ALCJsonParser(const ALCJsonParser&) = delete;
    ALCJsonParser& operator=(const ALCJsonParser&) = delete;

    // The root object, owned by the parser; none until a "{" has been read.
    ALCJsonObject* parse(std::string_view text);

    // The innermost open object; none when no object is open.
    ALCJsonObject* getCurrentObject() const;

    // Stores a value where the reader stands: appended to the open array
    // innermost, otherwise stored under the key in the current object; dropped
    // when nothing is open.
    void addValue(std::string_view key, vellumry::JsonValue value);

    // Tab, line feed, form feed, carriage return and space.
    static bool isWhitespace(char character);

private:
    // What the buffer is collecting.
    enum class Token { NONE, KEY, TEXT, UNQUOTED };

    // One open object or array; exactly one of the two is set.
    struct Container {
        ALCJsonObject* object = nullptr;
        ALCJsonArray* array = nullptr;
    };

    void readQuoted(char character);
    void readEscape(char character);
    void readUnicodeEscapeDigit(char character);
    void appendCodeUnit(char32_t unit);
    void flushPendingSurrogate();
    void endQuoted();
    void endUnquoted();
    void readOutside(char character);
    void readStructure(char character);
    void openObject();
    void openArray();
    void closeArray();
    void closeObject();
    void popContainer();
    bool inArray() const { return !mContainers.empty() && mContainers.back().array != nullptr; }

    std::unique_ptr<ALCJsonObject> mObject;
    // An object met after the root has closed: read, then dropped.
    std::unique_ptr<ALCJsonObject> mDetached;
    // Innermost last.
    std::vector<Container> mContainers;
    // Containers opened beyond the nesting limit: skipped with their content.
    std::size_t mSkippedDepth = 0;

    // Reading state of one parse.
    std::string mBuffer;
    std::string mKey;
    Token mToken = Token::NONE;
    bool mValueExpected = false;
    bool mEscaping = false;
    int mUnicodeDigitsLeft = 0;
    char32_t mUnicodeUnit = 0;
    char32_t mHighSurrogate = 0;
};
