// The search's results read in every theme whatever the edition's styles
// say: text of the ground's own colour, and a font whose glyphs draw
// nothing, for every part of the results. Each text is measured from the
// screen's pixels.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "SearchScreensFixture.h"
#include "app/services/ReaderPreferences.h"
#include "support/FontFixtures.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>

#include <gtest/gtest.h>

namespace vellumry::search {
namespace {

using screens::testing::kReadable;
using screens::testing::screenPixels;
using screens::testing::settleDrawing;
using screens::testing::textContrast;

// Every text of the results in one colour on a ground of that colour, in a
// font that draws nothing.
constexpr const char* kHostileStyles = R"(
  <font family="Blank">
    <filename format="truetype">Blank.ttf</filename>
  </font>
  <styles>
    <style name="ui.background" category="ui">
      <style-decl property="background-color" value="#fafafa"/>
    </style>
    <style name="ui.search.info-panel" category="ui">
      <style-decl property="color" value="#fafafa"/>
    </style>
    <style name="ui.search.checkbox" category="ui">
      <style-decl property="color" value="#fafafa"/>
    </style>
    <style name="ui.search.button" category="ui">
      <style-decl property="color" value="#fafafa"/>
      <style-decl property="background-color" value="#fafafa"/>
    </style>
    <style name="ui.button.chapter-number" category="ui">
      <style-decl property="color" value="#fafafa"/>
      <style-decl property="background-color" value="#fafafa"/>
    </style>
    <style name="ui.search.results-reference" category="ui">
      <style-decl property="font-family" value="Blank"/>
    </style>
    <style name="ui.search.results-context" category="ui">
      <style-decl property="font-family" value="Blank"/>
    </style>
  </styles>
)";

class SearchResultsReadTest : public testing::SearchScreensFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (!screens::testing::onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        // The edition's font, known to the desktop under its own family.
        const std::string blank = test::blankTestFont();
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(blank));
        ASSERT_NE(id, -1);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        ASSERT_FALSE(families.isEmpty());
        fakes.fonts.addFontFile("Blank.ttf", families.front().toStdString());
        std::ofstream(assets / "Blank.ttf", std::ios::binary) << blank;

        const std::filesystem::path config = assets / "Config.xml";
        std::stringstream text;
        text << std::ifstream(config).rdbuf();
        std::string xml = text.str();
        const std::size_t at = xml.find("<books id=\"C01\">");
        ASSERT_NE(at, std::string::npos);
        xml.insert(at, kHostileStyles);
        std::ofstream(config, std::ios::trunc) << xml;
        fakes.prefs.setText(services::ReaderPreferences::THEME_KEY, GetParam());
    }

    // Every area reads on its ground, as the screen shows it, once the
    // screen shows something in each.
    void expectEachReads(const QWidget& widget, const std::vector<std::pair<QRect, std::string>>& areas) {
        EXPECT_TRUE(test::runUntil([&] {
            settleDrawing();
            return std::all_of(areas.begin(), areas.end(),
                               [&](const auto& area) { return textContrast(screenPixels(widget, area.first)) > 1; });
        })) << "some text never showed";
        for (const auto& [area, what] : areas) {
            EXPECT_GE(textContrast(screenPixels(widget, area)), kReadable) << what;
        }
    }
};

TEST_P(SearchResultsReadTest, everyPartOfTheResultsReads) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    runner->hit("GEN", 1, 1, "In the beginning <b><u>word</u></b>");
    runner->hit("GEN", 1, 2, "The earth <b><u>word</u></b> was formless");
    runner->hit("JHN", 3, 16, "For God so loved the <b><u>word</u></b>");
    runner->end();
    settle();

    // The rows of the list: a book's header, then the reference above the
    // text of each hit.
    const QTreeView& list = *results->searchTableView();
    QFont reference = QApplication::font();
    reference.setPointSize(SearchTableViewCell::kReferenceFontSize);
    reference.setBold(true);
    const int referenceBottom = SearchTableViewCell::kMargin + QFontMetrics(reference).height();
    std::vector<std::pair<QRect, std::string>> rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        const QRect rect = list.visualRect(index);
        const std::string name = index.data().toString().toStdString();
        if (rect.height() <= referenceBottom) {
            rows.emplace_back(rect, "the header " + name);
        } else {
            rows.emplace_back(QRect(rect.left(), rect.top(), rect.width(), referenceBottom), "the reference " + name);
            rows.emplace_back(rect.adjusted(0, referenceBottom, 0, 0), "the text of " + name);
        }
    }
    ASSERT_EQ(rows.size(), 8U);
    expectEachReads(*list.viewport(), rows);

    // The book index beside it, and the line that counts the hits.
    const QListWidget& index = *results->searchTableIndex();
    std::vector<std::pair<QRect, std::string>> books;
    for (int row = 0; row < index.count(); ++row) {
        books.emplace_back(index.visualItemRect(index.item(row)),
                           "the index's " + index.item(row)->text().toStdString());
    }
    ASSERT_EQ(books.size(), 2U);
    expectEachReads(*index.viewport(), books);
    expectEachReads(*results->searchResultLabel(), {{QRect(), "the count"}});
}

INSTANTIATE_TEST_SUITE_P(Themes, SearchResultsReadTest, ::testing::Values("Normal", "Sepia", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& c) { return std::string(c.param); });

} // namespace
} // namespace vellumry::search
