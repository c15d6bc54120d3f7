#include "app/screens/framework/SegueTable.h"
#include "app/screens/framework/SceneRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace vellumry::screens::testing {
namespace {

struct SegueCase {
    std::string_view identifier;
    SegueKind kind;
    std::string_view destination;
    bool inNavigationController;
    std::string_view unwindAction;
};

TEST(SegueTableTest, lookups_giveTheKindAndDestinationOfEachIdentifier) {
    const SegueCase cases[] = {
        {"AnnotationPane2", SegueKind::Popover, "AnnotationViewController", true, ""},
        {"Annotation", SegueKind::Popover, "AnnotationViewController", true, ""},
        {"ImageAnnotationSegue", SegueKind::Popover, "ImageAnnotationViewController", true, ""},
        {"selectBook", SegueKind::Popover, "BookCollectionViewController", true, ""},
        {"selectChapter", SegueKind::Popover, "ChapterCollectionViewController", true, ""},
        {"text size2", SegueKind::Popover, "TextSizeViewController", false, ""},
        {"settingsSeque", SegueKind::Push, "SettingsViewController", false, ""},
        {"SearchResults", SegueKind::Push, "SearchResultsViewController", false, ""},
        {"SearchRange", SegueKind::Popover, "SearchRangeViewController", false, ""},
        {"editNoteFromList", SegueKind::Push, "EditNoteController", false, ""},
        {"unwindBook", SegueKind::Unwind, "", false, "selectBook:"},
        {"unwindBookAndIntroduction", SegueKind::Unwind, "", false, "selectBookAndIntroduction:"},
        {"SelectSearchResult", SegueKind::Unwind, "", false, "searchResultSelected:"},
        {"historyReferenceReturn", SegueKind::Unwind, "", false, "historyGoToReference:"},
        {"referenceReturn", SegueKind::Unwind, "", false, "annotationGoToReference:"},
        {"audioLabelPressed", SegueKind::Unwind, "", false, "audioSpeedStatusSelected:"},
    };
    for (const SegueCase& c : cases) {
        SCOPED_TRACE(std::string(c.identifier));
        const SegueEntry* entry = findSegue(c.identifier);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->destination, c.destination);
        EXPECT_EQ(entry->inNavigationController, c.inNavigationController);
        EXPECT_EQ(entry->unwindAction, c.unwindAction);
    }
}

TEST(SegueTableTest, identifiersAreWholeCaseSensitiveTexts) {
    for (const std::string_view unknown :
         {"annotationpane2", "AnnotationPane", "AnnotationPane2 ", "", "layoutSegue"}) {
        SCOPED_TRACE(std::string(unknown));
        EXPECT_EQ(findSegue(unknown), nullptr);
    }
}

TEST(SegueTableTest, everyRowIsCompleteAndItsIdentifierUnique) {
    std::set<std::string_view> seen;
    for (const SegueEntry& entry : segueEntries()) {
        SCOPED_TRACE(std::string(entry.identifier));
        EXPECT_TRUE(seen.insert(entry.identifier).second);
        if (entry.kind == SegueKind::Unwind) {
            EXPECT_TRUE(entry.destination.empty());
            EXPECT_TRUE(entry.unwindAction.ends_with(':'));
        } else {
            EXPECT_FALSE(entry.destination.empty());
            EXPECT_TRUE(entry.unwindAction.empty());
        }
    }
}

TEST(SceneRegistryTest, makesRegisteredScenesAndExplainsTheOthers) {
    SceneRegistry registry;
    registry.registerScene("HistoryViewController", [] { return std::make_unique<Screen>(); });
    registry.registerScene("Broken", [] { return std::unique_ptr<Screen>(); });

    SceneResult made = registry.instantiate("HistoryViewController");
    ASSERT_TRUE(made);
    EXPECT_EQ(made.screen->sceneId(), "HistoryViewController");
    EXPECT_TRUE(made.error.empty());

    const SceneResult unknown = registry.instantiate("AnnotationListView");
    EXPECT_FALSE(unknown);
    EXPECT_NE(unknown.error.find("\"AnnotationListView\""), std::string::npos);

    const SceneResult broken = registry.instantiate("Broken");
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.error.find("\"Broken\""), std::string::npos);
}

} // namespace
} // namespace vellumry::screens::testing
