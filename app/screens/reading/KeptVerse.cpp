#include "app/screens/reading/KeptVerse.h"

#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "common/utils/Numbers.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vellumry::reading {

namespace {

std::string_view keyOf(bool pane1) {
    return pane1 ? model::Constants::verseNumberKey : model::Constants::pane2VerseNumberKey;
}

} // namespace

std::optional<int32_t> storedVerse(const platform::SettingsStore& store, bool pane1) {
    const std::optional<std::int64_t> verse = store.integer(keyOf(pane1));
    if (!verse || *verse < 1 || *verse > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*verse);
}

void storeVerse(platform::SettingsStore& store, bool pane1, std::optional<int32_t> verse) {
    const std::string_view key = keyOf(pane1);
    const std::optional<platform::SettingValue> held = store.value(key);
    if (!verse) {
        if (held) {
            store.remove(key);
        }
        return;
    }
    const platform::SettingValue value(std::int64_t{*verse});
    if (held != value) {
        store.set(key, value);
    }
}

std::optional<int32_t> verseNumberOf(std::string_view verseId) {
    // Digits only: a sign is no part of a verse's id.
    if (verseId.empty() || !std::ranges::all_of(verseId, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::optional<int32_t> number = numbers::parseInt32(verseId);
    return number && *number >= 1 ? number : std::nullopt;
}

KeptPanePlace placeAtVerse(int32_t verse) {
    return KeptPanePlace{0, model::VerseAnchor{std::to_string(verse), {}, 0, 0}};
}

} // namespace vellumry::reading
