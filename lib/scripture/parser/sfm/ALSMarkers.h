#pragma once

#include "common/utils/StringMap.h"
#include "scripture/parser/sfm/ALSMarker.h"
#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The configuration's table of SFM marker definitions, by exact marker text
// ("c" and "C" differ). The reader asks it about every line, so a question
// is one hash look-up; the table keeps no order. Beside its rows, the
// default table knows the table cells of every column and span ("tc7",
// "thc1", "tcr2-3"), which no list of rows could hold.
class ALSMarkers {
public:
    using const_iterator = vellumry::StringMap<ALSMarker>::const_iterator;

    // Each replaces any earlier definition of the same text (in place, so a
    // reference to the old definition sees the new one).
    ALSMarker& add(std::string_view marker);
    ALSMarker& add(std::string_view marker, ALCStyleType styleType);
    ALSMarker& add(std::string_view marker, ALCStyleType styleType, vellumry::SfmMarkerTypeSet types);

    // The standard USFM markers with their style types and roles.
    void addDefaultUsfmMarkers();

    // Nullptr when the table has no such marker. A table cell that no row
    // names shares one definition with every other such cell.
    const ALSMarker* getFromName(std::string_view marker) const;
    bool hasMarker(std::string_view marker) const { return getFromName(marker) != nullptr; }
    // Empty for a marker the table does not hold.
    vellumry::SfmMarkerTypeSet getMarkerTypes(std::string_view marker) const {
        return ALSMarker::getMarkerTypes(getFromName(marker));
    }
    bool isMarkerType(std::string_view marker, ALSSfmMarkerType type) const {
        return getMarkerTypes(marker).contains(type);
    }

    // Only "c", "v" and "page" are followed by an index (chapter, verse or
    // page number), whatever the table holds.
    static bool markerTakesIndex(std::string_view marker) {
        return marker == "c" || marker == "v" || marker == "page";
    }

    std::size_t size() const { return mMarkers.size(); }
    // Definitions in no particular order; the cells that no row names are not among them.
    const_iterator begin() const { return mMarkers.begin(); }
    const_iterator end() const { return mMarkers.end(); }

private:
    vellumry::StringMap<ALSMarker> mMarkers;
    // The definition of the table cells that no row names; none until the
    // default markers are added.
    std::optional<ALSMarker> mOtherTableCells;
};
