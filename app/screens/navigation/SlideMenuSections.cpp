/*
 * Turns what the opened edition offers into the rows of the slide menu. readSlideMenuConditions
 * copies the edition's state into a plain struct, and buildMenuSections works from that struct
 * plus the settings test, so it needs no edition at hand. Rows go through appendSection, which
 * extends the four lists of SlideMenuSections together and so keeps their section indexes in step.
 * An entry that is not shown leaves no gap, so section and row numbers depend on the edition and
 * cannot serve as fixed ids; the action id identifies an entry.
 */
#include "app/screens/navigation/SlideMenuSections.h"

#include "app/model/Constants.h"
#include "app/services/Contents.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::navigation {

namespace {

using model::Constants;

constexpr double kTitleRowHeight = 141.0;
constexpr double kSeparatorRowHeight = 10.0;
constexpr double kEntryRowHeight = 50.0;

struct Entry {
    std::string_view stringId;
    std::string_view imageId;
    std::string_view actionId;
    bool shown;
};

// The section's lists, then the separator's action id, which has no label
// or icon. Returns how many entries it holds.
int appendSection(SlideMenuSections& sections, std::vector<std::string> strings, std::vector<std::string> images,
                  std::vector<std::string> actions, std::initializer_list<Entry> entries) {
    // Rows passed in ahead of the entries count too. The main section passes its title row and so
    // starts at 1, which keeps it even when its four entries are hidden; the other sections start
    // at 0.
    int count = static_cast<int>(actions.size());
    for (const Entry& entry : entries) {
        if (entry.shown) {
            strings.emplace_back(entry.stringId);
            images.emplace_back(entry.imageId);
            actions.emplace_back(entry.actionId);
            ++count;
        }
    }
    // A section without entries adds nothing, not even a separator, and the sections after it move
    // up: with neither annotations nor sharing, the last section has index 1 instead of 3.
    if (count == 0) {
        return 0;
    }
    // The separator gets an action id but no label or icon, so the lists differ in length. A main
    // section with the title and search has count 2, 3 rows, 3 action ids and 2 labels; indexing
    // the labels with the separator's row would run past their end.
    actions.emplace_back();
    sections.rowsInSection.push_back(count + 1);
    sections.entryStringIds.push_back(std::move(strings));
    sections.entryImageIds.push_back(std::move(images));
    sections.itemSelectedStrings.push_back(std::move(actions));
    return count;
}

} // namespace

SlideMenuConditions readSlideMenuConditions(services::Scripture& scripture, const services::Contents* contents) {
    SlideMenuConditions conditions;
    services::EditionServices* services = scripture.services();
    // With no edition open the defaults stand, and the menu shrinks to the title row and the text
    // appearance entry, each followed by a separator.
    if (services == nullptr) {
        return conditions;
    }
    ALSAppLibrary& library = services->library();
    ALSConfig& config = library.getConfig();
    const services::FeatureSwitches& features = services->features();
    conditions.hasContentsScreen = contents != nullptr && contents->hasContentsScreen();
    conditions.search = features.hasFeature("search");
    conditions.bookCollectionCount = library.getBookCollections().size();
    conditions.isQvt = config.isQvt();
    conditions.history = features.hasFeature("history");
    conditions.annotationBookmarks = features.hasFeature("annotation-bookmarks");
    conditions.annotationNotes = features.hasFeature("annotation-notes");
    conditions.annotationHighlights = features.hasFeature("annotation-highlights");
    // A missing "share-apple-id" reads as the empty text, which counts as a
    // value: the link feature alone decides.
    conditions.shareAppLink = features.hasFeature("share-apple-app-link");
    conditions.hasUserPreferenceSettings = config.hasUserPreferenceSettings();
    conditions.hasAboutText = !library.getAbout().getText().empty();
    return conditions;
}

double SlideMenuSections::rowHeight(int section, int row) const {
    if (isTitleRow(section, row)) {
        return kTitleRowHeight;
    }
    return isSeparatorRow(section, row) ? kSeparatorRowHeight : kEntryRowHeight;
}

SlideMenuSections buildMenuSections(const SlideMenuConditions& conditions, const std::function<bool()>& settingsTest) {
    SlideMenuSections sections;
    // The main section starts with the title row.
    appendSection(sections, {""}, {"ic_launcher"}, {""},
                  {{"Menu_Contents", "ic_action_home", Constants::displayContents, conditions.hasContentsScreen},
                   {"Menu_Search", "ic_search", Constants::searchRequest, conditions.search},
                   {"Menu_Layout", "ic_layout", Constants::layoutSegue, conditions.bookCollectionCount >= 2},
                   {"Menu_History", "ic_history", Constants::historySegue, conditions.isQvt && conditions.history}});
    // History above and the three annotation lists need isQvt as well as their own feature.
    const bool qvt = conditions.isQvt;
    appendSection(sections, {}, {}, {},
                  {{"Annotation_Bookmarks", "ic_action_bookmark", Constants::bookmarkListSegue,
                    qvt && conditions.annotationBookmarks},
                   {"Annotation_Notes", "ic_note_add", Constants::noteListSegue, qvt && conditions.annotationNotes},
                   {"Annotation_Highlights", "ic_highlight", Constants::highlightListSegue,
                    qvt && conditions.annotationHighlights}});
    appendSection(sections, {}, {}, {},
                  {{"Menu_Share_App", "ic_share", Constants::shareAppRequest, conditions.shareAppLink}});
    // The test runs before the entry list is built, so it is asked once even when the edition has
    // no user preference settings; the settings entry needs both to hold.
    const bool settingsPass = settingsTest ? settingsTest() : true;
    appendSection(sections, {}, {}, {},
                  {{"Menu_Settings", "ic_action_settings", Constants::settingsSegue,
                    settingsPass && conditions.hasUserPreferenceSettings},
                   {"Menu_Text_Appearance", "ic_action_font_bigger", Constants::textSize2Segue, true},
                   {"Menu_About", "ic_info", Constants::about2Segue, conditions.hasAboutText}});
    return sections;
}

} // namespace vellumry::navigation
