#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::test {

// Damaged inputs for robustness tests of the readers, made from a fixed seed
// so that a failure repeats exactly. Each variant comes with a description to
// put in SCOPED_TRACE.
class FuzzInput {
public:
    explicit FuzzInput(uint32_t seed) : mRandom(seed) {}

    // Up to `maxLength` bytes of any value.
    std::string randomBytes(std::size_t maxLength);
    // Up to `maxLength` bytes drawn from `alphabet`: random text that still
    // looks like the reader's own syntax.
    std::string randomText(std::string_view alphabet, std::size_t maxLength);

    // The valid input with one damage: a flipped byte, a removed or doubled
    // stretch, a stretch moved elsewhere, a huge or negative number, an
    // ill-formed UTF-8 sequence, a stretch of random bytes or a repeated
    // markup-like character. `description` tells which.
    std::string mutate(std::string_view valid, std::string& description);

    // Offsets at which to cut the text: every offset when there are at most
    // `maxCount`, otherwise an even spread of them.
    static std::vector<std::size_t> cutPoints(std::size_t size, std::size_t maxCount);

    // `open` repeated `depth` times, then `close` as often.
    static std::string nested(std::string_view open, std::string_view close, std::size_t depth);
    // `piece` written `count` times over: a large input of one shape.
    static std::string repeated(std::string_view piece, std::size_t count);

    std::size_t below(std::size_t limit);

private:
    std::mt19937 mRandom;
};

} // namespace vellumry::test
