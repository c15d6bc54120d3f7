#pragma once

#include "scripture/parser/sfm/ALSSfmMarkerType.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vellumry {

// The roles of one marker, one bit per role, so that the table that is
// consulted for every line of every book stays small and its tests cheap.
class SfmMarkerTypeSet {
public:
    constexpr SfmMarkerTypeSet() = default;
    constexpr SfmMarkerTypeSet(std::initializer_list<ALSSfmMarkerType::Value> types) {
        for (const ALSSfmMarkerType::Value type : types) {
            insert(type);
        }
    }

    constexpr bool contains(ALSSfmMarkerType type) const { return (mBits & bitOf(type)) != 0; }
    constexpr void insert(ALSSfmMarkerType type) { mBits |= bitOf(type); }
    constexpr void erase(ALSSfmMarkerType type) { mBits &= ~bitOf(type); }
    constexpr bool empty() const { return mBits == 0; }
    constexpr std::size_t size() const { return static_cast<std::size_t>(std::popcount(mBits)); }

    // The roles in ordinal order.
    std::vector<ALSSfmMarkerType> values() const {
        std::vector<ALSSfmMarkerType> types;
        for (const ALSSfmMarkerType type : ALSSfmMarkerType::values()) {
            if (contains(type)) {
                types.push_back(type);
            }
        }
        return types;
    }

    constexpr bool operator==(const SfmMarkerTypeSet&) const = default;

private:
    static constexpr uint32_t bitOf(ALSSfmMarkerType type) { return uint32_t{1} << type.ordinal(); }
    static_assert(ALSSfmMarkerType::VIDEO < 32, "every role needs a bit");

    uint32_t mBits = 0;
};

} // namespace vellumry
