#include "AlertFixture.h"

#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertContentView.h"
#include "app/screens/alerts/AlertScrollArea.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <vector>

namespace vellumry::screens::alerts {
namespace {

using Style = AlertAction::Style;

AlertButton& buttonOf(const AlertAction& action) {
    return *static_cast<AlertButton*>(action.button());
}

using AlertLayoutTest = AlertFixture;

TEST_F(AlertLayoutTest, twoAlertActionsStandSideBySide) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Download audio?"));
    auto cancel = action("Cancel", Style::Cancel);
    auto ok = action("OK", Style::Ok);
    alert->addAction(cancel);
    alert->addAction(ok);
    presentFully(*alert);

    EXPECT_EQ(alert->metrics().constraints().containerViewWidth, 270);
    EXPECT_EQ(alert->parts().containerView().width(), 270);
    EXPECT_EQ(alert->metrics().constraints().buttonViewHeight, 48);
    EXPECT_EQ(buttonOf(*cancel).geometry(), QRect(0, 0, 135, 48));
    EXPECT_EQ(buttonOf(*ok).geometry(), QRect(135, 0, 135, 48));
    EXPECT_FALSE(buttonOf(*cancel).hasLeadingSeparator());
    EXPECT_TRUE(buttonOf(*ok).hasLeadingSeparator());
    EXPECT_TRUE(buttonOf(*cancel).font().bold());
    EXPECT_FALSE(buttonOf(*ok).font().bold());
    EXPECT_EQ(buttonOf(*cancel).font().pixelSize(), 17);
    EXPECT_EQ(buttonOf(*ok).font().pixelSize(), 17);
    EXPECT_EQ(buttonOf(*ok).text(), QStringLiteral("OK"));
    // The box stands in the middle of the screen.
    const QRect box(alert->parts().containerView().mapTo(&host, QPoint(0, 0)), alert->parts().containerView().size());
    EXPECT_EQ(box.left(), 320 - 1 - box.right());
}

TEST_F(AlertLayoutTest, otherAlertActionCountsStackInTheOrderAdded) {
    const std::vector<std::vector<Style>> cases = {
        {},
        {Style::Default},
        {Style::Default, Style::Cancel, Style::Destructive},
        {Style::Cancel, Style::Ok, Style::Default, Style::Default},
    };
    for (const auto& styles : cases) {
        SCOPED_TRACE(styles.size());
        auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
        std::vector<std::shared_ptr<AlertAction>> actions;
        for (Style style : styles) {
            actions.push_back(action("Action", style));
            alert->addAction(actions.back());
        }
        presentFully(*alert);
        EXPECT_EQ(alert->metrics().constraints().buttonViewHeight, 48.0 * static_cast<double>(styles.size()));
        EXPECT_EQ(alert->metrics().constraints().cancelButtonViewHeight, 0);
        for (std::size_t index = 0; index < actions.size(); ++index) {
            EXPECT_EQ(actions[index]->button()->geometry(), QRect(0, 48 * static_cast<int>(index), 270, 48));
            EXPECT_EQ(actions[index]->button()->parentWidget(), &alert->parts().buttonView().canvas());
        }
    }
}

TEST_F(AlertLayoutTest, anActionSheetKeepsItsCancelActionsApart) {
    auto alert = makeAlert(AlertController::Style::ActionSheet);
    auto first = action("Share", Style::Default);
    auto cancel = action("Cancel", Style::Cancel);
    auto second = action("Copy", Style::Default);
    auto close = action("Close", Style::Cancel);
    for (const auto& each : {first, cancel, second, close}) {
        alert->addAction(each);
    }
    presentFully(*alert);

    const AlertConstraints& c = alert->metrics().constraints();
    EXPECT_EQ(c.containerViewWidth, 304);
    EXPECT_EQ(c.buttonViewHeight, 88);
    EXPECT_EQ(c.cancelButtonViewHeight, 88);
    EXPECT_EQ(c.buttonViewSpace, 8);
    EXPECT_EQ(alert->metrics().marginInsets(), (MarginInsets{8, 8, 8, 8}));
    EXPECT_EQ(first->button()->parentWidget(), &alert->parts().buttonView().canvas());
    EXPECT_EQ(second->button()->geometry(), QRect(0, 44, 304, 44));
    EXPECT_EQ(cancel->button()->parentWidget(), &alert->parts().cancelButtonView().canvas());
    EXPECT_EQ(cancel->button()->geometry(), QRect(0, 0, 304, 44));
    EXPECT_EQ(close->button()->geometry(), QRect(0, 44, 304, 44));
    EXPECT_EQ(cancel->button()->font().pixelSize(), 21);
    EXPECT_TRUE(cancel->button()->font().bold());
    EXPECT_EQ(first->button()->font().pixelSize(), 21);
    // The cancel area stands 8 points under the others; the box 8 points
    // above the bottom of the screen, in the middle.
    EXPECT_EQ(alert->parts().cancelButtonView().y(),
              alert->parts().buttonView().mapTo(&alert->parts().containerView(), QPoint(0, 0)).y() + 88 + 8);
    const QRect box(alert->parts().containerView().mapTo(&host, QPoint(0, 0)), alert->parts().containerView().size());
    EXPECT_EQ(box.bottom() + 1, 568 - 8);
    EXPECT_EQ(box.left(), 8);
    EXPECT_EQ(c.coverViewHeight, 88 + 88 + 8 + 16);
}

TEST_F(AlertLayoutTest, aDestructiveTitleIsRedInBothStyles) {
    for (auto style : {AlertController::Style::Alert, AlertController::Style::ActionSheet}) {
        auto alert = makeAlert(style);
        auto remove = action("Delete", Style::Destructive);
        auto keep = action("Keep", Style::Default);
        alert->addAction(remove);
        alert->addAction(keep);
        EXPECT_EQ(remove->button()->palette().color(QPalette::ButtonText), QColor(Qt::red));
        EXPECT_FALSE(remove->button()->font().bold());
        EXPECT_NE(keep->button()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    }
}

TEST_F(AlertLayoutTest, contentTallerThanTheScreenShrinksAndScrollsWhileTheCancelAreaStaysWhole) {
    struct Case {
        int contentHeight;
        int buttons;
        double mainHeight;
        double buttonHeight;
        bool contentScrolls;
    };
    // Room: 568 less the margins (16), the cancel area (44) and the gap (8).
    const Case cases[] = {
        {2000, 2, 500 - 88, 88, true},
        // The button area takes all the room; the content gets none.
        {100, 20, 0, 500, false},
        {100, 2, 100, 88, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentHeight);
        auto alert = makeCustomAlert(AlertController::Style::ActionSheet, c.contentHeight);
        for (int button = 0; button < c.buttons; ++button) {
            alert->addAction(action("Choice", Style::Default));
        }
        alert->addAction(action("Cancel", Style::Cancel));
        presentFully(*alert);
        EXPECT_EQ(alert->metrics().constraints().cancelButtonViewHeight, 44);
        EXPECT_EQ(alert->metrics().constraints().mainViewHeight, c.mainHeight);
        EXPECT_EQ(alert->metrics().constraints().buttonViewHeight, c.buttonHeight);
        EXPECT_EQ(alert->parts().mainView().verticalScrollBar()->maximum() > 0, c.contentScrolls);
        const bool buttonsScroll = c.buttonHeight < 44.0 * c.buttons;
        EXPECT_EQ(alert->parts().buttonView().verticalScrollBar()->maximum() > 0, buttonsScroll);
    }
}

TEST_F(AlertLayoutTest, theKeyboardTakesItsOverlapFromTheRoomUntilItHides) {
    auto alert = makeCustomAlert(AlertController::Style::Alert, 500);
    alert->addAction(action("OK", Style::Ok));
    presentFully(*alert);
    EXPECT_EQ(alert->metrics().constraints().mainViewHeight, 500);
    EXPECT_EQ(alert->parts().displayTargetView()->width(), 270);

    alert->keyboardWillShow(QRectF(0, 268, 320, 300));
    EXPECT_EQ(alert->metrics().constraints().backgroundViewBottomSpace, 300);
    EXPECT_EQ(alert->metrics().constraints().mainViewHeight, 268 - 48);
    EXPECT_GT(alert->parts().mainView().verticalScrollBar()->maximum(), 0);
    EXPECT_LE(alert->parts().containerView().mapTo(&host, QPoint(0, alert->parts().containerView().height())).y(), 268);

    alert->keyboardWillShow(std::nullopt);
    EXPECT_EQ(alert->metrics().constraints().backgroundViewBottomSpace, 300);

    alert->keyboardDidHide();
    EXPECT_EQ(alert->metrics().constraints().backgroundViewBottomSpace, 0);
    EXPECT_EQ(alert->metrics().constraints().mainViewHeight, 500);
}

TEST_F(AlertLayoutTest, theBuiltInContentDropsTheSpacesOfMissingParts) {
    struct Case {
        const char* title;
        const char* message;
        int textFields;
        AlertContentView::Spaces spaces;
    };
    const Case cases[] = {
        {"Title", "Message", 0, {20, 4, 0, 0}},   {"Title", nullptr, 0, {20, 0, 0, 0}},
        {nullptr, "Message", 1, {20, 0, 12, 25}}, {nullptr, nullptr, 0, {0, 0, 0, 0}},
        {nullptr, nullptr, 2, {20, 0, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.title ? c.title : "-") << ' ' << (c.message ? c.message : "-"));
        auto alert =
            makeAlert(AlertController::Style::Alert, c.title ? std::optional(QString::fromUtf8(c.title)) : std::nullopt,
                      c.message ? std::optional(QString::fromUtf8(c.message)) : std::nullopt);
        for (int field = 0; field < c.textFields; ++field) {
            alert->addTextField();
        }
        presentFully(*alert);
        const AlertContentView::Spaces& spaces = alert->parts().contentView().spaces();
        EXPECT_EQ(spaces.verticalSpace, c.spaces.verticalSpace);
        EXPECT_EQ(spaces.titleSpace, c.spaces.titleSpace);
        EXPECT_EQ(spaces.messageSpace, c.spaces.messageSpace);
        EXPECT_EQ(spaces.textViewHeight, c.spaces.textViewHeight);
        EXPECT_EQ(alert->metrics().constraints().mainViewHeight,
                  alert->parts().contentView().baseView().height() + 2 * spaces.verticalSpace);
    }
}

// A name without blanks wider than the box (a folder's path, in the title or
// the message) wraps inside it: drawn, no line of it runs out at both edges
// (cut there), and it takes lines of its own; the box grows to hold them.
TEST_F(AlertLayoutTest, aNameWithoutBlanksWiderThanTheBoxWrapsInsideIt) {
    const QString folder = QStringLiteral("/home/reader/.local/share/vellumry/editions/"
                                          "World_English_Bible-0123456789abcdef/earlier-data-not-merged");
    const QString told = QStringLiteral("Some of your earlier notes are kept in ") + folder + QStringLiteral(".");
    for (const bool inTitle : {false, true}) {
        SCOPED_TRACE(inTitle ? "title" : "message");
        auto alert = inTitle ? makeAlert(AlertController::Style::Alert, told)
                             : makeAlert(AlertController::Style::Alert, std::nullopt, told);
        alert->addAction(action("OK", Style::Ok));
        presentFully(*alert);
        const AlertContentView& content = alert->parts().contentView();
        QLabel& label = inTitle ? content.titleLabel() : content.messageLabel();
        ASSERT_GT(label.width(), 0);
        ASSERT_GT(QFontMetrics(label.font()).horizontalAdvance(folder), label.width()) << "the name fits anyway";

        QImage drawn(label.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        label.render(&drawn);
        const auto inked = [&drawn](int x, int y) { return qGray(drawn.pixel(x, y)) < 160; };
        int lines = 0;
        bool inLine = false;
        for (int y = 0; y < drawn.height(); ++y) {
            bool rowInked = false;
            for (int x = 0; x < drawn.width(); ++x) {
                rowInked = rowInked || inked(x, y);
            }
            EXPECT_FALSE(inked(0, y) && inked(drawn.width() - 1, y)) << "a line cut at both edges, row " << y;
            lines += rowInked && !inLine ? 1 : 0;
            inLine = rowInked;
        }
        // The words before the name, and the name over two lines at least.
        EXPECT_GE(lines, 3);
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
    }
}

TEST_F(AlertLayoutTest, textFieldsStackWithoutGapsAndTheFirstTakesTheFocus) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Sign in"));
    std::vector<QLineEdit*> configured;
    alert->addTextField([&configured](QLineEdit& field) {
        field.setPlaceholderText(QStringLiteral("Name"));
        configured.push_back(&field);
    });
    alert->addTextField();
    presentFully(*alert);

    ASSERT_EQ(alert->textFields().size(), 2U);
    EXPECT_EQ(configured, std::vector<QLineEdit*>{alert->textFields()[0]});
    EXPECT_EQ(alert->textFields()[0]->geometry().y(), 0);
    EXPECT_EQ(alert->textFields()[1]->geometry().y(), 25);
    EXPECT_EQ(alert->textFields()[1]->height(), 25);
    EXPECT_EQ(alert->textFields()[0]->font().pixelSize(), 14);
    EXPECT_EQ(alert->textFields()[0]->textMargins().left(), 4);
    EXPECT_EQ(host.focusWidget(), alert->textFields()[0]);
    EXPECT_EQ(alert->parts().contentView().titleLabel().text(), QStringLiteral("Sign in"));
}

TEST_F(AlertLayoutTest, textFieldsAreDroppedInActionSheetsAndWithACustomView) {
    auto sheet = makeAlert(AlertController::Style::ActionSheet, QStringLiteral("Title"));
    sheet->addTextField();
    auto custom = makeCustomAlert(AlertController::Style::Alert, 80);
    custom->addTextField();
    for (AlertController* alert : {sheet.get(), custom.get()}) {
        presentFully(*alert);
        EXPECT_TRUE(alert->textFields().empty());
    }
    EXPECT_EQ(custom->parts().displayTargetView()->height(), 80);
    EXPECT_EQ(custom->metrics().constraints().mainViewHeight, 80);
    EXPECT_FALSE(custom->parts().contentView().isVisible());
}

TEST_F(AlertLayoutTest, afterDismissalLayoutNoLongerChangesTheConstraints) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    presentFully(*alert);
    alert->dismiss();
    loop.advance(AlertController::TransitionDuration);
    EXPECT_FALSE(alert->transition().hasTransitionCover);
    EXPECT_EQ(alert->transitionCoverView(), nullptr);
    const double width = alert->metrics().constraints().containerViewWidth;
    const double mainHeight = alert->metrics().constraints().mainViewHeight;
    alert->metrics().setConfigContainerWidth([] { return std::optional(200.0); });
    host.resize(600, 400);
    alert->resize(600, 400);
    EXPECT_EQ(alert->metrics().constraints().containerViewWidth, width);
    EXPECT_EQ(alert->metrics().constraints().mainViewHeight, mainHeight);
}

TEST_F(AlertLayoutTest, hooksSetTheWidthAndCornersAndSeeTheContentOnce) {
    auto alert = makeAlert(AlertController::Style::Alert, QStringLiteral("Title"));
    int seen = 0;
    alert->metrics().setConfigContainerWidth([] { return std::optional(300.0); });
    alert->metrics().setConfigContainerCornerRadius([] { return std::optional(12.0); });
    alert->metrics().setConfigContentView([&seen, &alert](QWidget* view) {
        EXPECT_EQ(view, &alert->parts().contentView());
        ++seen;
    });
    presentFully(*alert);
    host.resize(330, 570);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(alert->parts().containerView().width(), 300);
    EXPECT_EQ(alert->metrics().cornerRadius(), 12);
}

} // namespace
} // namespace vellumry::screens::alerts
