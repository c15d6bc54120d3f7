#include "scripture/parser/sfm/ALSMarkers.h"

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

ALSMarker* ALSMarkers::getFromName(std::string_view marker) {
    const auto found = mMarkers.find(marker);
    return found != mMarkers.end() ? &found->second : nullptr;
}

const ALSMarker* ALSMarkers::getFromName(std::string_view marker) const {
    const auto found = mMarkers.find(marker);
    return found != mMarkers.end() ? &found->second : nullptr;
}
