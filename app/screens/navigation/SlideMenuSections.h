#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vellumry::services {
class Contents;
class Scripture;
} // namespace vellumry::services

namespace vellumry::navigation {

// What decides which entries the slide menu offers.
struct SlideMenuConditions {
    bool hasContentsScreen = false;
    bool search = false;
    std::size_t bookCollectionCount = 0;
    bool isQvt = false;
    bool history = false;
    bool annotationBookmarks = false;
    bool annotationNotes = false;
    bool annotationHighlights = false;
    bool shareAppLink = false;
    bool hasUserPreferenceSettings = false;
    bool hasAboutText = false;
};

// The conditions of the opened edition; all false without one.
SlideMenuConditions readSlideMenuConditions(services::Scripture& scripture, const services::Contents* contents);

// The menu's content: per section, per row, the label's interface-string
// id, the icon's image name and the action id reported on a tap. The last
// row of every section is a separator, which has an action id ("") but no
// label or icon; row 0 of section 0 is the title row.
struct SlideMenuSections {
    std::vector<int> rowsInSection;
    std::vector<std::vector<std::string>> entryStringIds;
    std::vector<std::vector<std::string>> entryImageIds;
    std::vector<std::vector<std::string>> itemSelectedStrings;

    int numberOfSections() const { return static_cast<int>(rowsInSection.size()); }
    bool isTitleRow(int section, int row) const { return section == 0 && row == 0; }
    bool isSeparatorRow(int section, int row) const { return row == rowsInSection.at(static_cast<std::size_t>(section)) - 1; }
    // The row's height in points: the title row, a separator, an entry.
    double rowHeight(int section, int row) const;
    const std::string& actionId(int section, int row) const { return itemSelectedStrings.at(static_cast<std::size_t>(section)).at(static_cast<std::size_t>(row)); }
};

// Builds the sections: main (always), annotations (with an entry), share
// (with its feature), last (always). `settingsTest` stands for the
// delegate's answer; without a delegate the test passes.
SlideMenuSections buildMenuSections(const SlideMenuConditions& conditions,
                                    const std::function<bool()>& settingsTest = {});

} // namespace vellumry::navigation
