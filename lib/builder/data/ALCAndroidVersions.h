#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The versions of the Android platform by API level.
class ALCAndroidVersions {
public:
    ALCAndroidVersions() = delete;

    struct ApiName {
        std::string_view apiLevel;
        std::string_view version;
        std::string_view codeName;
    };

    static constexpr std::array<ApiName, 28> API_NAMES = {{
        {"1", "1.0", "Apple Pie"},
        {"2", "1.1", "Banana Bread"},
        {"3", "1.5", "Cupcake"},
        {"4", "1.6", "Donut"},
        {"5", "2.0", "Eclair"},
        {"6", "2.0.1", "Eclair"},
        {"7", "2.1", "Eclair"},
        {"8", "2.2-2.2.3", "Froyo"},
        {"9", "2.3-2.3.2", "Gingerbread"},
        {"10", "2.3.3-2.3.7", "Gingerbread"},
        {"11", "3.0", "Honeycomb"},
        {"12", "3.1", "Honeycomb"},
        {"13", "3.2", "Honeycomb"},
        {"14", "4.0-4.0.2", "Ice Cream Sandwich"},
        {"15", "4.0.3-4.0.4", "Ice Cream Sandwich"},
        {"16", "4.1", "Jelly Bean"},
        {"17", "4.2", "Jelly Bean"},
        {"18", "4.3", "Jelly Bean"},
        {"19", "4.4", "KitKat"},
        {"20", "L", "Developer Preview"},
        {"21", "5.0", "Lollipop"},
        {"22", "5.1", "Lollipop"},
        {"23", "6.0", "Marshmallow"},
        {"24", "7.0", "Nougat"},
        {"25", "7.1", "Nougat"},
        {"26", "8.0", "Oreo"},
        {"27", "8.1", "Oreo"},
        {"28", "9.0", "Pie"},
    }};

    static constexpr int32_t GINGERBREAD = 9;
    static constexpr int32_t GINGERBREAD_MR1 = 10;
    static constexpr int32_t HONEYCOMB = 11;
    static constexpr int32_t HONEYCOMB_MR1 = 12;
    static constexpr int32_t HONEYCOMB_MR2 = 13;
    static constexpr int32_t ICE_CREAM_SANDWICH = 14;
    static constexpr int32_t ICE_CREAM_SANDWICH_MR1 = 15;
    static constexpr int32_t JELLY_BEAN = 16;
    static constexpr int32_t JELLY_BEAN_MR1 = 17;
    static constexpr int32_t JELLY_BEAN_MR2 = 18;
    static constexpr int32_t KITKAT = 19;
    static constexpr int32_t LOLLIPOP = 21;
    static constexpr int32_t LOLLIPOP_MR1 = 22;
    static constexpr int32_t MARSHMALLOW = 23;
    static constexpr int32_t NOUGAT = 24;
    static constexpr int32_t NOUGAT_MR1 = 25;
    static constexpr int32_t OREO = 26;
    static constexpr int32_t OREO_MR1 = 27;
    static constexpr int32_t PIE = 28;
    static constexpr int32_t LATEST_VERSION = PIE;
};
