/*
 * Checks where FlowLayout places its widgets and which height it asks for at a given width. The
 * geometry is set by hand from heightForWidth, so the positions are compared without showing a
 * window, and the two calls have to agree on how many rows there are.
 */
#include "app/screens/navigation/FlowLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace vellumry::navigation::testing {
namespace {

// Seven 50-point items with 10 points between them, in a 200-point wide
// area with insets of 5: three to a row.
struct Grid {
    explicit Grid(bool mirrored) {
        flow = new FlowLayout(&host);
        flow->setContentsMargins(5, 5, 5, 5);
        flow->setSpacing(10);
        flow->setItemSize({50, 50});
        flow->setMirrored(mirrored);
        for (int i = 0; i < 7; ++i) {
            items.push_back(new QWidget);
            flow->addWidget(items.back());
        }
        flow->setGeometry(QRect(0, 0, 200, flow->heightForWidth(200)));
    }

    QWidget host;
    FlowLayout* flow = nullptr;
    std::vector<QWidget*> items;
};

// The insets leave 190 points: three items and two gaps take 170, while a fourth would need 230.
// Mirrored rows start at 200 - 5 - 50 = 145 and step left by 60. The seventh item stands alone in
// the third row, on the side where its row starts.
TEST(FlowLayoutTest, rowsWrapAtTheWidth_andMirroredRowsFillFromTheRight) {
    struct Case {
        bool mirrored;
        std::vector<QPoint> topLefts;
    };
    const Case cases[] = {
        {false, {{5, 5}, {65, 5}, {125, 5}, {5, 65}, {65, 65}, {125, 65}, {5, 125}}},
        {true, {{145, 5}, {85, 5}, {25, 5}, {145, 65}, {85, 65}, {25, 65}, {145, 125}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirrored);
        Grid grid(c.mirrored);
        EXPECT_EQ(grid.flow->heightForWidth(200), 5 + 3 * 50 + 2 * 10 + 5);
        for (std::size_t i = 0; i < grid.items.size(); ++i) {
            EXPECT_EQ(grid.items[i]->geometry(), QRect(c.topLefts[i], QSize(50, 50))) << i;
        }
    }
}

TEST(FlowLayoutTest, itemsOfNoWidthSpanTheRow_andAnEmptyFlowTakesOnlyItsInsets) {
    QWidget host;
    auto* flow = new FlowLayout(&host);
    flow->setContentsMargins(5, 5, 5, 5);
    flow->setSpacing(10);
    EXPECT_EQ(flow->heightForWidth(200), 10);
    // A width of 0 stands for the full 190 points between the insets, so the second item starts at
    // 5 + 30 + 10 = 45.
    flow->setItemSize({0, 30});
    auto* first = new QWidget;
    auto* second = new QWidget;
    flow->addWidget(first);
    flow->addWidget(second);
    flow->setGeometry(QRect(0, 0, 200, flow->heightForWidth(200)));
    EXPECT_EQ(first->geometry(), QRect(5, 5, 190, 30));
    EXPECT_EQ(second->geometry(), QRect(5, 45, 190, 30));
    // Narrower than one item: still one a row.
    flow->setItemSize({50, 50});
    EXPECT_EQ(flow->heightForWidth(20), 5 + 50 + 10 + 50 + 5);
}

} // namespace
} // namespace vellumry::navigation::testing
