/*
 * Damages valid input, or builds odd input from nothing, to feed to readers of text and markup.
 * Random choices go through below(), which draws from the one generator seeded in the constructor,
 * so a result depends on the seed and on the draws made before it; adding or reordering a draw
 * changes what comes after. The static helpers use no randomness and depend on their arguments
 * alone.
 */
#include "support/FuzzInput.h"

#include <algorithm>
#include <array>

namespace vellumry::test {

namespace {

// Byte sequences that readers of text and markup trip over.
constexpr std::array<std::string_view, 12> kTroublesome{
    "99999999999999999999", "-2147483649", "\xC3",     "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEF\xBB\xBF",
    "\0",                   "&#0;",        "]]>",      "\\u",          "<!DOCTYPE a [<!ENTITY e \"x\">]>", "%",
};

constexpr std::string_view kMarkup = "<>/=\"'&;:{}[]\\#$*,.\t\n\r ";

} // namespace

// The distribution includes both its ends, hence limit - 1: below(8) gives 0 to 7. A limit of 0 is
// answered first, without a draw, because the subtraction would wrap round to the largest size_t.
std::size_t FuzzInput::below(std::size_t limit) {
    return limit == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, limit - 1)(mRandom);
}

std::string FuzzInput::randomBytes(std::size_t maxLength) {
    std::string bytes(below(maxLength + 1), '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(below(256));
    }
    return bytes;
}

// `alphabet` must not be empty, since each character is indexed out of it. A character listed
// twice comes up twice as often.
std::string FuzzInput::randomText(std::string_view alphabet, std::size_t maxLength) {
    std::string text(below(maxLength + 1), '\0');
    for (char& c : text) {
        c = alphabet[below(alphabet.size())];
    }
    return text;
}

std::string FuzzInput::mutate(std::string_view valid, std::string& description) {
    std::string text(valid);
    // `at` may equal the size, so an insertion can also land behind the last byte. `length` is
    // capped by the bytes left after `at` and by 64; for empty input both are 0.
    const std::size_t at = below(text.size() + 1);
    const std::size_t length = below(std::min<std::size_t>(text.size() - at, 64) + 1);
    switch (below(8)) {
    case 0:
        if (at < text.size()) {
            text[at] = static_cast<char>(below(256));
        }
        description = "byte changed at " + std::to_string(at);
        break;
    case 1:
        text.erase(at, length);
        description = "removed " + std::to_string(length) + " bytes at " + std::to_string(at);
        break;
    case 2:
        text.insert(at, text.substr(at, length));
        description = "doubled " + std::to_string(length) + " bytes at " + std::to_string(at);
        break;
    case 3: {
        const std::string moved = text.substr(at, length);
        text.erase(at, length);
        // Drawn after the erase, so `to` counts in the shortened text: taking 2 bytes at 1 out of
        // "abcde" leaves "ade", and `to` is 0 to 3.
        const std::size_t to = below(text.size() + 1);
        text.insert(to, moved);
        description = "moved " + std::to_string(length) + " bytes from " + std::to_string(at) + " to " +
                      std::to_string(to);
        break;
    }
    case 4: {
        const std::string_view piece = kTroublesome[below(kTroublesome.size())];
        text.insert(at, piece.data(), piece == std::string_view("\0", 1) ? 1 : piece.size());
        description = "inserted a troublesome sequence at " + std::to_string(at);
        break;
    }
    case 5:
        text.insert(at, randomBytes(16));
        description = "inserted random bytes at " + std::to_string(at);
        break;
    case 6:
        text.insert(at, std::string(below(200) + 1, kMarkup[below(kMarkup.size())]));
        description = "inserted a run of one markup character at " + std::to_string(at);
        break;
    default:
        text.insert(at, randomText(kMarkup, 16));
        description = "inserted random markup at " + std::to_string(at);
        break;
    }
    return text;
}

std::vector<std::size_t> FuzzInput::cutPoints(std::size_t size, std::size_t maxCount) {
    std::vector<std::size_t> points;
    if (size + 1 <= maxCount) {
        for (std::size_t cut = 0; cut <= size; ++cut) {
            points.push_back(cut);
        }
        return points;
    }
    // Dividing by maxCount - 1 puts the first cut at 0 and the last at `size`: size 10 with
    // maxCount 5 gives 0, 2, 5, 7, 10.
    for (std::size_t i = 0; i < maxCount; ++i) {
        points.push_back(size * i / (maxCount - 1));
    }
    return points;
}

std::string FuzzInput::nested(std::string_view open, std::string_view close, std::size_t depth) {
    std::string text;
    text.reserve((open.size() + close.size()) * depth);
    for (std::size_t i = 0; i < depth; ++i) {
        text += open;
    }
    for (std::size_t i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

std::string FuzzInput::repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

} // namespace vellumry::test
