/*
 * Holds what is known of one style as plain values, with no checks between them. A style is made
 * with a type and a name, and the setters fill in the rest as it becomes known. The id and the
 * name are separate copies, so changing one leaves the other alone. Paragraph and run properties
 * are changed in place through the references their getters return.
 */
#pragma once

#include "builder/docx/ALCDocxParaProperties.h"
#include "builder/docx/ALCDocxRunProperties.h"
#include "builder/docx/ALCDocxStyleType.h"
#include "common/utils/ALCStringUtils.h"

#include <optional>
#include <string>
#include <string_view>

// One style of a document. Its id and its display name start as the same
// text; a reader that knows the display name sets it afterwards.
class ALCDocxStyle {
public:
    ALCDocxStyle(std::optional<ALCDocxStyleType> type, std::string_view name)
        : mStyleId(name), mName(name), mType(type) {}

    const std::string& getStyleId() const { return mStyleId; }
    void setStyleId(std::string_view id) { mStyleId = id; }
    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    // Blank text counts as no name, so a name of blanks alone fails this test.
    bool hasName() const { return ALCStringUtils::isNotBlank(mName); }
    std::optional<ALCDocxStyleType> getType() const { return mType; }
    void setType(std::optional<ALCDocxStyleType> type) { mType = type; }
    bool isDefault() const { return mDefault; }
    void setDefault(bool isDefault) { mDefault = isDefault; }
    bool isCustom() const { return mCustom; }
    void setCustom(bool custom) { mCustom = custom; }
    ALCDocxParaProperties& getParaProperties() { return mParaProperties; }
    const ALCDocxParaProperties& getParaProperties() const { return mParaProperties; }
    ALCDocxRunProperties& getRunProperties() { return mRunProperties; }
    const ALCDocxRunProperties& getRunProperties() const { return mRunProperties; }
    const std::optional<std::string>& getBasedOn() const { return mBasedOn; }
    // Empty text still counts as a value here, and no setter brings back the unset state.
    void setBasedOn(std::string_view basedOn) { mBasedOn = std::string(basedOn); }
    const std::optional<std::string>& getNext() const { return mNext; }
    void setNext(std::string_view next) { mNext = std::string(next); }
    bool isNoProof() const { return mNoProof; }
    void setNoProof(bool noProof) { mNoProof = noProof; }

private:
    std::string mStyleId;
    std::string mName;
    // Unset for a style whose kind has no constant.
    std::optional<ALCDocxStyleType> mType;
    bool mDefault = false;
    bool mCustom = false;
    ALCDocxParaProperties mParaProperties;
    ALCDocxRunProperties mRunProperties;
    std::optional<std::string> mBasedOn;
    std::optional<std::string> mNext;
    bool mNoProof = false;
};
