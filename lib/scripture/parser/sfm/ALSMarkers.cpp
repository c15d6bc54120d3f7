#include "scripture/parser/sfm/ALSMarkers.h"

#include "scripture/parser/sfm/SfmTableCells.h"

#include <string>

ALSMarker& ALSMarkers::add(std::string_view marker) {
    return mMarkers.insert_or_assign(std::string(marker), ALSMarker(marker)).first->second;
}

ALSMarker& ALSMarkers::add(std::string_view marker, ALCStyleType styleType) {
    ALSMarker& definition = add(marker);
    definition.setStyleType(styleType);
    return definition;
}

ALSMarker& ALSMarkers::add(std::string_view marker, ALCStyleType styleType, vellumry::SfmMarkerTypeSet types) {
    ALSMarker& definition = add(marker, styleType);
    definition.setMarkerTypes(types);
    return definition;
}

const ALSMarker* ALSMarkers::getFromName(std::string_view marker) const {
    if (const auto found = mMarkers.find(marker); found != mMarkers.end()) {
        return &found->second;
    }
    if (mOtherTableCells && vellumry::readSfmTableCell(marker)) {
        return &*mOtherTableCells;
    }
    return nullptr;
}
