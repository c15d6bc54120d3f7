#pragma once

#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSLayoutItems.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <string_view>

// The settings of one reading layout: whether it is offered, the book
// collections of its panes and a few named settings.
class ALSLayoutConfig {
public:
    // Whether the two panes scroll together (boolean).
    static constexpr std::string_view FEATURE_LINK = "link";
    // Share of the first pane, in percent, for each screen orientation.
    static constexpr std::string_view FEATURE_SIZE_PORTRAIT = "size-portrait";
    static constexpr std::string_view FEATURE_SIZE_LANDSCAPE = "size-landscape";

    // Enabled, with no panes and no settings.
    explicit ALSLayoutConfig(ALSLayoutMode layoutMode) : mLayoutMode(layoutMode) {}
    // A copy with new panes and settings of its own.
    ALSLayoutConfig(const ALSLayoutConfig& other);
    ALSLayoutConfig& operator=(const ALSLayoutConfig&) = delete;
    ALSLayoutConfig(ALSLayoutConfig&&) noexcept = default;
    ALSLayoutConfig& operator=(ALSLayoutConfig&&) noexcept = default;
    ~ALSLayoutConfig() = default;

    ALSLayoutMode getLayoutMode() const { return mLayoutMode; }
    void setLayoutMode(ALSLayoutMode layoutMode) { mLayoutMode = layoutMode; }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    ALSLayoutItems& getItems() { return mLayoutItems; }
    const ALSLayoutItems& getItems() const { return mLayoutItems; }
    ALCFeatures& getFeatures() { return mFeatures; }
    const ALCFeatures& getFeatures() const { return mFeatures; }

    bool hasItem() const { return !mLayoutItems.isEmpty(); }
    // Drops every pane of that collection; a blank id drops nothing.
    void removeBookCollection(std::string_view bookCollectionId) {
        mLayoutItems.removeBookCollection(bookCollectionId);
    }

    // Same mode, the same panes in the same order and equal settings; the
    // enabled flag takes no part.
    bool isEqual(const ALSLayoutConfig& other) const;

private:
    ALSLayoutMode mLayoutMode;
    bool mEnabled = true;
    ALSLayoutItems mLayoutItems;
    ALCFeatures mFeatures;
};
