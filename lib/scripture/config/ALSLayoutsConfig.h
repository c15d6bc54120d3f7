#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <cstddef>
#include <optional>

// The layouts the edition offers, one entry per layout mode, and the layout
// shown while the reader has chosen none. The app-definition reader changes
// the entries in place; it never adds any.
class ALSLayoutsConfig {
public:
    using iterator = vellumry::OwnedList<ALSLayoutConfig>::iterator;
    using const_iterator = vellumry::OwnedList<ALSLayoutConfig>::const_iterator;

    // The three standard layouts (see initialise).
    ALSLayoutsConfig();
    // The other's default mode and a copy of each of its entries.
    ALSLayoutsConfig(const ALSLayoutsConfig& other);
    ALSLayoutsConfig& operator=(const ALSLayoutsConfig&) = delete;
    ALSLayoutsConfig(ALSLayoutsConfig&&) noexcept = default;
    ALSLayoutsConfig& operator=(ALSLayoutsConfig&&) noexcept = default;
    ~ALSLayoutsConfig() = default;

    // Default mode single pane; appends single, two (linked, 60 % both ways)
    // and verse by verse, all enabled and without panes.
    void initialise();

    ALSLayoutMode getDefaultLayoutMode() const { return mDefaultLayoutMode; }
    void setDefaultLayoutMode(ALSLayoutMode layoutMode) { mDefaultLayoutMode = layoutMode; }

    // The first entry of that mode; nullptr for none or no mode.
    ALSLayoutConfig* getLayoutConfig(std::optional<ALSLayoutMode> layoutMode);
    const ALSLayoutConfig* getLayoutConfig(std::optional<ALSLayoutMode> layoutMode) const;
    bool hasEnabledLayout() const;

    // Equal entries in the same order; the default mode takes no part.
    bool isEqual(const ALSLayoutsConfig& other) const;

    ALSLayoutConfig& add(ALSLayoutMode layoutMode) { return mLayouts.emplace(layoutMode); }
    std::size_t size() const { return mLayouts.size(); }
    // Nullptr past the last entry.
    ALSLayoutConfig* get(std::size_t index) { return mLayouts.get(index); }
    const ALSLayoutConfig* get(std::size_t index) const { return mLayouts.get(index); }
    iterator begin() { return mLayouts.begin(); }
    iterator end() { return mLayouts.end(); }
    const_iterator begin() const { return mLayouts.begin(); }
    const_iterator end() const { return mLayouts.end(); }

private:
    vellumry::OwnedList<ALSLayoutConfig> mLayouts;
    ALSLayoutMode mDefaultLayoutMode = ALSLayoutMode::SINGLE_PANE;
};
