#pragma once

#include "scripture/config/AppKind.h"

#include <span>
#include <string_view>

class ALCFeatures;

// The value of every feature the app reads before the app definition says
// otherwise, so that an app definition names only the features it changes.
class ALSDefaultFeatures {
public:
    struct FeatureDefault {
        std::string_view name;
        std::string_view value;
    };

    // Appends the app defaults in table order (a name that is there already
    // gets a second, newer feature); for the WMX kind then changes or adds the
    // WMX overrides.
    static void addDefaultFeatures(ALCFeatures& features, vellumry::AppKind kind);
    // Appends the defaults of the EPUB export's own feature list.
    static void addDefaultEpubFeatures(ALCFeatures& features);
    // Appends the defaults of a book collection's own feature list.
    static void addDefaultBookCollectionFeatures(ALCFeatures& features);

    static std::span<const FeatureDefault> appDefaults();
    static std::span<const FeatureDefault> wmxOverrides();
    static std::span<const FeatureDefault> epubDefaults();
    static std::span<const FeatureDefault> bookCollectionDefaults();
};
