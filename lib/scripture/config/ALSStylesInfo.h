#pragma once

#include "common/config/ALCTextDirection.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCNumeralSystem.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text settings of one book collection or one book: font, direction,
// default size, digits, language and style rules of its own, which the
// configuration merges over the app's styles. The setters store what they
// are given.
class ALSStylesInfo {
public:
    static constexpr int32_t DEFAULT_TEXT_SIZE = 20;

    ALSStylesInfo() = default;
    ALSStylesInfo(ALSStylesInfo&& other) noexcept;
    ALSStylesInfo& operator=(ALSStylesInfo&& other) noexcept;
    ALSStylesInfo(const ALSStylesInfo&) = delete;
    ALSStylesInfo& operator=(const ALSStylesInfo&) = delete;
    ~ALSStylesInfo() = default;

    // True when the owner has no style rules of its own, so that merging
    // ignores getStyles().
    bool isUseDefaults() const { return mUseDefaults; }
    void setUseDefaults(bool useDefaults) { mUseDefaults = useDefaults; }

    // None until a family is set.
    const std::optional<std::string>& getTextFontFamily() const { return mTextFontFamily; }
    void setTextFontFamily(std::string_view family) { mTextFontFamily = std::string(family); }

    ALCTextDirection getTextDirection() const { return mTextDirection; }
    void setTextDirection(ALCTextDirection direction) { mTextDirection = direction; }
    bool isTextDirectionRTL() const { return mTextDirection == ALCTextDirection::RIGHT_TO_LEFT; }

    int32_t getDefaultTextSize() const { return mDefaultTextSize; }
    void setDefaultTextSize(int32_t size) { mDefaultTextSize = size; }

    ALCNumeralSystem getNumeralSystem() const { return mNumeralSystem; }
    void setNumeralSystem(ALCNumeralSystem system) { mNumeralSystem = system; }
    // The text with its digits 0 to 9 written in this numeral system.
    std::string convertNumerals(std::string_view text) const;

    const std::string& getLanguageCode() const { return mLanguageCode; }
    void setLanguageCode(std::string_view code) { mLanguageCode = code; }
    // The code is not blank.
    bool hasLanguageCode() const;

    ALCStyles& getStyles() {
        mStylesChangeCount.fetch_add(1, std::memory_order_relaxed);
        return mStyles;
    }
    const ALCStyles& getStyles() const { return mStyles; }
    // Grows each time the style rules are handed out for change or replaced,
    // so that a style sheet built from them can tell it may be out of date.
    uint64_t getStylesChangeCount() const { return mStylesChangeCount.load(std::memory_order_relaxed); }

private:
    bool mUseDefaults = false;
    std::optional<std::string> mTextFontFamily;
    ALCTextDirection mTextDirection = ALCTextDirection::LEFT_TO_RIGHT;
    int32_t mDefaultTextSize = DEFAULT_TEXT_SIZE;
    ALCNumeralSystem mNumeralSystem = ALCNumeralSystem::DEFAULT;
    std::string mLanguageCode;
    ALCStyles mStyles;
    // Atomic: pages of one collection may be written on several threads at once.
    std::atomic<uint64_t> mStylesChangeCount{0};
};
