#pragma once

#include "scripture/misc/ALSSongItem.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

// Orders song items by title with an edition's writing system: the characters
// the writing system ignores are removed from both titles, then its own
// comparison decides. The writing system is any type with
// `removeIgnoreChars(text)` and `compare(a, b)`; it must outlive the
// comparator.
class ALSSongItemCompare {
public:
    template <typename WritingSystem>
        requires requires(const WritingSystem& ws, std::string_view text) {
            { ws.removeIgnoreChars(text) } -> std::convertible_to<std::string>;
            { ws.compare(text, text) } -> std::convertible_to<int>;
        }
    explicit ALSSongItemCompare(const WritingSystem& writingSystem)
        : mRemoveIgnoreChars([&writingSystem](std::string_view text) {
              return std::string(writingSystem.removeIgnoreChars(text));
          }),
          mCompareTitles([&writingSystem](std::string_view a, std::string_view b) {
              return static_cast<int>(writingSystem.compare(a, b));
          }) {}

    // Negative, zero or positive.
    int compare(const ALSSongItem& a, const ALSSongItem& b) const;

private:
    std::function<std::string(std::string_view)> mRemoveIgnoreChars;
    std::function<int(std::string_view, std::string_view)> mCompareTitles;
};
