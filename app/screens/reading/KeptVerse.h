#pragma once

#include "app/screens/reading/PageScrolling.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::reading {

// The verse at the top of each pane, kept in the stored choices beside the
// book and chapter, so that the next run opens where the reader was. A
// store without it (written before the verse was kept) opens the chapter at
// its top, as does a value that is no verse number.

// The verse kept for pane 1, or for pane 2; none when none is kept, or when
// what is kept is not an integer from 1 up to the largest 32-bit one.
std::optional<int32_t> storedVerse(const platform::SettingsStore& store, bool pane1);
// Keeps the verse for the pane; none forgets it. What the store holds
// already is not written again.
void storeVerse(platform::SettingsStore& store, bool pane1, std::optional<int32_t> verse);
// The number of a verse as the page's positions name it ("16"); none for
// any other id.
std::optional<int32_t> verseNumberOf(std::string_view verseId);
// A pane kept at the top of that verse; on a page without it, at the top.
KeptPanePlace placeAtVerse(int32_t verse);

} // namespace vellumry::reading
