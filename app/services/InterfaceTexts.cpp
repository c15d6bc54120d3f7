/*
 * Looks up interface texts by id in the app definition and adds fallbacks where a plain lookup is
 * not enough. Nothing is cached here.
 */
#include "app/services/InterfaceTexts.h"

#include "app/services/BookCollectionPanes.h"
#include "common/ALCAppDefinition.h"

namespace vellumry::services {

std::string InterfaceTexts::localizedString(std::string_view id) const {
    return mAppDefinition.getString(id);
}

std::string InterfaceTexts::searchWholeBibleText() const {
    constexpr std::string_view id = "Search_Whole_Bible";
    const std::string text = localizedString(id);
    // Without a mapping the lookup answers the id itself.
    return text.empty() || text == id ? wholeBibleText() : text;
}

// The detail is joined on without a separator, so any space must come from one of the two texts.
std::string InterfaceTexts::audioDownloadErrorText(std::string_view detail) const {
    return localizedString("Audio_Download_Error") + std::string(detail);
}

std::string InterfaceTexts::downloadingMessage(const ALSAudioInfo& audioInfo) const {
    // Asked for on each call, because the pointer is null until collections exist.
    const ShownBookCollection* first = mPanes.firstBookCollection();
    return first != nullptr ? first->downloadingMessage(audioInfo) : std::string();
}

} // namespace vellumry::services
