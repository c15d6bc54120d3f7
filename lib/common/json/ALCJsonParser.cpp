/*
 * Runs a state machine over the characters of JSON text and builds the tree of objects and arrays
 * as it goes. parse routes each character by mToken; a finished token becomes mKey or goes to
 * addValue, while brackets push and pop mContainers, whose last entry decides where the next value
 * lands. Those entries are raw pointers into trees owned by mObject or mDetached. Token state
 * starts afresh with each parse, but open containers and mSkippedDepth carry over.
 */
#include "common/json/ALCJsonParser.h"

#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"

namespace {

// Reading, writing and freeing nested values recurse, so input nested deeper
// than this is skipped rather than allowed to exhaust the stack.
constexpr std::size_t kMaxDepth = 256;

// Covers the first characters of numbers, true, false and null. The rest is not checked, so 12abc
// is kept as the text 12abc.
bool startsUnquotedValue(char character) {
    return character == '-' || (character >= '0' && character <= '9') || character == 't' || character == 'f' ||
           character == 'n';
}

using vellumry::text::hexDigitValue;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

ALCJsonParser::ALCJsonParser() = default;
ALCJsonParser::~ALCJsonParser() = default;

bool ALCJsonParser::isWhitespace(char character) {
    return character == '\t' || character == '\n' || character == '\f' || character == '\r' || character == ' ';
}

ALCJsonObject* ALCJsonParser::parse(std::string_view text) {
    // With the containers left alone, a text ending in {"a":1, can be followed by a second one
    // starting with "b":2}.
    mBuffer.clear();
    mKey.clear();
    mToken = Token::NONE;
    mValueExpected = false;
    mEscaping = false;
    mUnicodeDigitsLeft = 0;
    mHighSurrogate = 0;

    for (const char character : text) {
        switch (mToken) {
        case Token::KEY:
        case Token::TEXT:
            readQuoted(character);
            break;
        case Token::UNQUOTED:
            // A comma, quote, blank or structure character ends the value;
            // anything else, a colon included, belongs to it.
            if (character == ',') {
                endUnquoted();
                // The comma must still act as a separator: in [1,2] it makes a value expected,
                // without which the 2 would be skipped.
                readOutside(character);
            } else if (character == '"' || isWhitespace(character)) {
                endUnquoted();
            } else if (character == '{' || character == '}' || character == '[' || character == ']') {
                // The value is stored before the bracket acts; in {"a":1} the closing brace would
                // otherwise pop the object that the 1 belongs to.
                endUnquoted();
                readStructure(character);
            } else {
                mBuffer += character;
            }
            break;
        case Token::NONE:
            readOutside(character);
            break;
        }
    }
    return mObject.get();
}

ALCJsonObject* ALCJsonParser::getCurrentObject() const {
    // Searches outwards past arrays: within {"a":[[ the result is the object holding a.
    for (auto container = mContainers.rbegin(); container != mContainers.rend(); ++container) {
        if (container->object != nullptr) {
            return container->object;
        }
    }
    return nullptr;
}

void ALCJsonParser::addValue(std::string_view key, vellumry::JsonValue value) {
    // While content is being skipped, mContainers still ends with the last accepted container, and
    // deeper values would land there without this test.
    if (mSkippedDepth > 0 || mContainers.empty()) {
        return;
    }
    const Container& innermost = mContainers.back();
    if (innermost.array != nullptr) {
        innermost.array->add(std::move(value));
    } else if (innermost.object->hasOpenArray()) {
        // An array that a caller stored through add, without a bracket in the text, has no entry
        // in mContainers and is reached this way.
        innermost.object->getOpenArray()->add(std::move(value));
    } else {
        innermost.object->add(key, std::move(value));
    }
}

void ALCJsonParser::readOutside(char character) {
    switch (character) {
    case ':':
        mValueExpected = true;
        break;
    case ',':
        // Between the elements of an array the next value is expected; between
        // the pairs of an object the next key is.
        if (inArray()) {
            mValueExpected = true;
        }
        break;
    case '"':
        mBuffer.clear();
        // Arrays have no keys, so a quote there starts a text even if the comma is missing; in an
        // object the colon before it tells a value from a key.
        mToken = mValueExpected || inArray() ? Token::TEXT : Token::KEY;
        mValueExpected = false;
        break;
    case '{':
    case '}':
    case '[':
    case ']':
        readStructure(character);
        break;
    default:
        if (mValueExpected && startsUnquotedValue(character)) {
            mBuffer.assign(1, character);
            mToken = Token::UNQUOTED;
            mValueExpected = false;
        }
        // Anything else between tokens (blanks, stray characters) is skipped.
        break;
    }
}

void ALCJsonParser::readQuoted(char character) {
    // The order matters: pending hex digits and escapes are tested before the quote, so the quote
    // in \" does not end the token.
    if (mUnicodeDigitsLeft > 0) {
        readUnicodeEscapeDigit(character);
    } else if (mEscaping) {
        readEscape(character);
    } else if (character == '\\') {
        mEscaping = true;
    } else if (character == '"') {
        endQuoted();
    } else {
        flushPendingSurrogate();
        mBuffer += character;
    }
}

void ALCJsonParser::readEscape(char character) {
    mEscaping = false;
    if (character == 'u') {
        mUnicodeDigitsLeft = 4;
        mUnicodeUnit = 0;
        return;
    }
    flushPendingSurrogate();
    switch (character) {
    case 'b': mBuffer += '\b'; break;
    case 'f': mBuffer += '\f'; break;
    case 'n': mBuffer += '\n'; break;
    case 'r': mBuffer += '\r'; break;
    case 't': mBuffer += '\t'; break;
    default: mBuffer += character; break; // \" \\ \/ and any unknown escape: the character itself
    }
}

void ALCJsonParser::readUnicodeEscapeDigit(char character) {
    const int digit = hexDigitValue(character);
    if (digit < 0) {
        // A cut-short \u escape stands for one unreadable character.
        mUnicodeDigitsLeft = 0;
        flushPendingSurrogate();
        vellumry::utf8::append(mBuffer, vellumry::utf8::kReplacementCharacter);
        readQuoted(character);
        return;
    }
    // Digits arrive highest first: 00e9 gives 0, 0, 14 and then 233.
    mUnicodeUnit = mUnicodeUnit * 16 + static_cast<char32_t>(digit);
    if (--mUnicodeDigitsLeft == 0) {
        appendCodeUnit(mUnicodeUnit);
    }
}

// \u escapes are UTF-16 units: a high surrogate waits for the low one that
// completes it; a surrogate without its partner becomes U+FFFD.
void ALCJsonParser::appendCodeUnit(char32_t unit) {
    if (isHighSurrogate(unit)) {
        // Of two high surrogates in a row, the first becomes U+FFFD and the second starts waiting.
        flushPendingSurrogate();
        mHighSurrogate = unit;
    } else if (isLowSurrogate(unit) && mHighSurrogate != 0) {
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        vellumry::utf8::append(mBuffer, 0x10000 + ((mHighSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        mHighSurrogate = 0;
    } else {
        flushPendingSurrogate();
        vellumry::utf8::append(mBuffer, unit); // a lone low surrogate comes out as U+FFFD
    }
}

// Zero can mean nothing pending because high surrogates start at 0xD800. Call this before
// appending other characters, so that the replacement keeps its place in the text.
void ALCJsonParser::flushPendingSurrogate() {
    if (mHighSurrogate != 0) {
        vellumry::utf8::append(mBuffer, vellumry::utf8::kReplacementCharacter);
        mHighSurrogate = 0;
    }
}

void ALCJsonParser::endQuoted() {
    flushPendingSurrogate();
    if (mToken == Token::KEY) {
        mKey = mBuffer;
    } else {
        addValue(mKey, std::move(mBuffer));
    }
    mBuffer.clear();
    mToken = Token::NONE;
}

void ALCJsonParser::endUnquoted() {
    // Only the bare word becomes a null; a quoted "null" ends in endQuoted and stays a text.
    if (mBuffer == "null") {
        addValue(mKey, std::monostate{});
    } else {
        addValue(mKey, std::move(mBuffer));
    }
    // A moved-from string has unspecified content, so it is cleared before the next token.
    mBuffer.clear();
    mToken = Token::NONE;
}

void ALCJsonParser::readStructure(char character) {
    switch (character) {
    case '[':
        // The first element has no comma before it, so the bracket itself announces a value.
        mValueExpected = true;
        openArray();
        break;
    case ']':
        mValueExpected = false;
        closeArray();
        break;
    case '{':
        mValueExpected = false;
        openObject();
        break;
    default:
        closeObject();
        break;
    }
}

void ALCJsonParser::openObject() {
    // Once one container is skipped, those inside it are counted too, so that their closing
    // brackets bring the count back to 0. With 256 open, the next one raises it to 1.
    if (mSkippedDepth > 0 || mContainers.size() >= kMaxDepth) {
        ++mSkippedDepth;
        return;
    }
    auto object = std::make_unique<ALCJsonObject>();
    ALCJsonObject* opened = object.get();
    if (!mObject) {
        mObject = std::move(object);
    } else if (mContainers.empty()) {
        // Kept apart so that its content cannot alter the finished root. No container is open
        // here, so mContainers has no pointer to the object being replaced.
        mDetached = std::move(object);
    } else {
        addValue(mKey, std::move(object));
    }
    // Pushed after storing, because addValue must still see the parent as the innermost container.
    mContainers.push_back({opened, nullptr});
}

void ALCJsonParser::openArray() {
    if (mSkippedDepth > 0 || mContainers.size() >= kMaxDepth) {
        ++mSkippedDepth;
        return;
    }
    if (mContainers.empty()) {
        return; // an array outside every object has nowhere to go
    }
    const Container& innermost = mContainers.back();
    ALCJsonArray* opened = nullptr;
    if (innermost.object != nullptr) {
        // addArray also marks the array as open in its object; popContainer undoes that.
        opened = &innermost.object->addArray(mKey);
    } else {
        auto array = std::make_unique<ALCJsonArray>();
        opened = array.get();
        innermost.array->add(std::move(array));
    }
    mContainers.push_back({nullptr, opened});
}

void ALCJsonParser::closeArray() {
    if (mSkippedDepth > 0) {
        --mSkippedDepth;
    } else if (inArray()) {
        popContainer();
    } else if (ALCJsonObject* object = getCurrentObject()) {
        object->closeArray();
    }
}

void ALCJsonParser::closeObject() {
    if (mSkippedDepth > 0) {
        --mSkippedDepth;
        return;
    }
    // Arrays left open inside the object close with it.
    while (!mContainers.empty()) {
        // For {"a":[1,2} the brace pops the array first, then the object, and stops there.
        const bool objectClosed = mContainers.back().object != nullptr;
        popContainer();
        if (objectClosed) {
            break;
        }
    }
}

// Needs at least one open container. When an array directly inside an object closes, the object's
// open array is cleared too, so later values go under their own keys instead of into the finished
// array.
void ALCJsonParser::popContainer() {
    const bool arrayClosed = mContainers.back().array != nullptr;
    mContainers.pop_back();
    if (arrayClosed && !mContainers.empty() && mContainers.back().object != nullptr) {
        mContainers.back().object->closeArray();
    }
}
