#pragma once

#include "common/config/style/ALCStyleType.h"
#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <optional>
#include <string>
#include <string_view>

// The definition of one SFM marker: its style type and the roles it plays.
// Markers the edition defines itself are marked custom; the builder writes
// only those back into the app definition.
class ALSMarker {
public:
    explicit ALSMarker(std::string_view marker) : mMarker(marker) {}
    ALSMarker(std::string_view marker, ALCStyleType styleType) : mMarker(marker), mStyleType(styleType) {}

    // Without the backslash; the key of the marker table.
    const std::string& getMarker() const { return mMarker; }
    void setMarker(std::string_view marker) { mMarker = marker; }
    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    const std::string& getDescription() const { return mDescription; }
    void setDescription(std::string_view description) { mDescription = description; }
    // None when no style type was given.
    std::optional<ALCStyleType> getStyleType() const { return mStyleType; }
    void setStyleType(ALCStyleType styleType) { mStyleType = styleType; }
    bool isCustom() const { return mCustom; }
    void setCustom(bool custom) { mCustom = custom; }

    // The roles; empty while none were set.
    vellumry::SfmMarkerTypeSet getMarkerTypes() const { return mMarkerTypes.value_or(vellumry::SfmMarkerTypeSet{}); }
    void setMarkerTypes(vellumry::SfmMarkerTypeSet types) { mMarkerTypes = types; }
    static vellumry::SfmMarkerTypeSet getMarkerTypes(const ALSMarker* marker);
    bool hasMarkerType(ALSSfmMarkerType type) const { return mMarkerTypes && mMarkerTypes->contains(type); }

    // Whether the marker stays inside the text of the line before it. A set
    // of roles decides by INLINE, whatever the style type ("f" has no style
    // and is inline); without roles a character style is inline.
    bool isInline() const;
    // False for no marker.
    static bool isInline(const ALSMarker* marker);
    // The marker exists and is of paragraph style.
    static bool isParagraphStyle(const ALSMarker* marker);

private:
    std::string mMarker;
    std::string mName;
    std::string mDescription;
    std::optional<ALCStyleType> mStyleType;
    std::optional<vellumry::SfmMarkerTypeSet> mMarkerTypes;
    bool mCustom = false;
};
