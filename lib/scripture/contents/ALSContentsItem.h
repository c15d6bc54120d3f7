#pragma once

#include "common/config/ALCTranslations.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/contents/ALSLinkType.h"
#include "scripture/library/ALSReference.h"

#include <optional>
#include <string>
#include <string_view>

// One tile of the contents menu: title and subtitle per language, an optional
// picture, and a link to another screen or to a Scripture reference, with the
// reading layout to switch to when the reference is followed.
class ALSContentsItem {
public:
    // Empty title and subtitle, link type NONE, no picture, target or layout.
    explicit ALSContentsItem(std::string_view id) : mId(id) {}

    const std::string& getId() const { return mId; }
    void setId(std::string_view id) { mId = id; }
    bool hasId() const;

    const std::optional<std::string>& getImageFilename() const { return mImageFilename; }
    void setImageFilename(std::optional<std::string> filename) { mImageFilename = std::move(filename); }
    bool hasImage() const;

    ALCTranslations& getTitle() { return mTitle; }
    const ALCTranslations& getTitle() const { return mTitle; }
    // Some translation, even a blank one.
    bool hasTitle() const { return !mTitle.isEmpty(); }
    ALCTranslations& getSubtitle() { return mSubtitle; }
    const ALCTranslations& getSubtitle() const { return mSubtitle; }
    // Some translation with text (unlike hasTitle).
    bool hasSubtitle() const { return mSubtitle.hasText(); }

    // None after reading a type text that names no link type: such a tile
    // leads nowhere.
    const std::optional<ALSLinkType>& getLinkType() const { return mLinkType; }
    void setLinkType(std::optional<ALSLinkType> type) { mLinkType = type; }
    bool isLinkToScreen() const { return mLinkType == ALSLinkType::LINK_TO_SCREEN; }
    bool isLinkToReference() const { return mLinkType == ALSLinkType::LINK_TO_REFERENCE; }

    // A screen id or a reference text, by the link type.
    const std::optional<std::string>& getLinkTarget() const { return mLinkTarget; }
    void setLinkTarget(std::optional<std::string> target) { mLinkTarget = std::move(target); }
    bool hasLinkTarget() const;
    // Read afresh from the link target on each call.
    ALSReference getReference() const { return ALSReference(mLinkTarget.value_or("")); }

    ALSLayoutConfig* getTargetLayout() { return mTargetLayout ? &*mTargetLayout : nullptr; }
    const ALSLayoutConfig* getTargetLayout() const { return mTargetLayout ? &*mTargetLayout : nullptr; }
    void setTargetLayout(std::optional<ALSLayoutConfig> layout) { mTargetLayout = std::move(layout); }
    bool hasTargetLayout() const { return mTargetLayout.has_value(); }

private:
    std::string mId;
    ALCTranslations mTitle;
    ALCTranslations mSubtitle;
    std::optional<std::string> mImageFilename;
    std::optional<ALSLinkType> mLinkType = ALSLinkType::NONE;
    std::optional<std::string> mLinkTarget;
    std::optional<ALSLayoutConfig> mTargetLayout;
};
