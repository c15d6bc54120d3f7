#pragma once

#include <string>
#include <string_view>

class ALCAppDefinition;
class ALSAudioInfo;

namespace vellumry::services {

class BookCollectionPanes;

// The interface texts of every screen, from the edition's interface-string
// mappings in the current interface language, read afresh on each call.
class InterfaceTexts {
public:
    // Neither is owned; both outlive this object.
    InterfaceTexts(const ALCAppDefinition& appDefinition, const BookCollectionPanes& panes)
        : mAppDefinition(appDefinition), mPanes(panes) {}

    // The text of the id: the current language's, else its first
    // translation, else the id itself; "" for a blank id or no mappings.
    std::string localizedString(std::string_view id) const;

    std::string searchCancelButtonText() const { return localizedString("Search_Cancel_Button"); }
    std::string menuAboutText() const { return localizedString("Menu_About"); }
    std::string menuTextAppearanceText() const { return localizedString("Menu_Text_Appearance"); }
    std::string menuSettingsText() const { return localizedString("Menu_Settings"); }
    std::string buttonCloseText() const { return localizedString("Button_Close"); }
    std::string searchText() const { return localizedString("Search"); }
    std::string searchMatchWholeWordsText() const { return localizedString("Search_Match_Whole_Words"); }
    std::string searchTextHintText() const { return localizedString("Search_Text_Hint"); }
    std::string searchMatchAccentsText() const { return localizedString("Search_Match_Accents"); }
    std::string searchNoMatchesFoundText() const { return localizedString("Search_No_Matches_Found"); }
    std::string audioDownloadConfirmText() const { return localizedString("Audio_Download_Confirm"); }
    std::string audioDownloadAutoText() const { return localizedString("Audio_Download_Auto"); }
    std::string audioDownloadTitleText() const { return localizedString("Audio_Download_Title"); }
    std::string buttonYesText() const { return localizedString("Button_Yes"); }
    std::string buttonNoText() const { return localizedString("Button_No"); }
    std::string buttonOKText() const { return localizedString("Button_OK"); }
    std::string audioDownloadConnectText() const { return localizedString("Audio_Download_Connect"); }
    std::string layoutSinglePaneText() const { return localizedString("Layout_Single_Pane"); }
    std::string layoutInterlinearText() const { return localizedString("Layout_Interlinear"); }
    std::string layoutTwoPaneText() const { return localizedString("Layout_Two_Pane"); }

    // The search range of every book; the same in every interface language.
    static std::string wholeBibleText() { return "Whole Bible"; }
    // The name of the whole-edition search range: the edition's text of
    // "Search_Whole_Bible" when it gives one, else "Whole Bible".
    std::string searchWholeBibleText() const;
    // "Audio_Download_Error" followed by the detail; the detail alone when
    // that text is empty.
    std::string audioDownloadErrorText(std::string_view detail) const;
    // The first collection's message while that chapter audio downloads;
    // "" before the collections are loaded.
    std::string downloadingMessage(const ALSAudioInfo& audioInfo) const;

private:
    const ALCAppDefinition& mAppDefinition;
    const BookCollectionPanes& mPanes;
};

} // namespace vellumry::services
