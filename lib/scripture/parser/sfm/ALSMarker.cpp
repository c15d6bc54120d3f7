#include "scripture/parser/sfm/ALSMarker.h"

vellumry::SfmMarkerTypeSet ALSMarker::getMarkerTypes(const ALSMarker* marker) {
    return marker != nullptr ? marker->getMarkerTypes() : vellumry::SfmMarkerTypeSet{};
}

bool ALSMarker::isInline() const {
    if (mMarkerTypes) {
        return mMarkerTypes->contains(ALSSfmMarkerType::INLINE);
    }
    return mStyleType == ALCStyleType::CHARACTER_STYLE;
}

bool ALSMarker::isInline(const ALSMarker* marker) {
    return marker != nullptr && marker->isInline();
}

bool ALSMarker::isParagraphStyle(const ALSMarker* marker) {
    return marker != nullptr && marker->mStyleType == ALCStyleType::PARAGRAPH_STYLE;
}
