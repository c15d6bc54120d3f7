#include "app/screens/navigation/PickerLook.h"

#include "app/model/BookCollection.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/Scripture.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QPushButton>
#include <QStyle>

#include <string>

namespace vellumry::navigation {

namespace {

constexpr int kMenuFontSize = 18;
constexpr int kNumberFontSize = 18;
constexpr std::string_view kNumberButtonStyle = "ui.button.chapter-number";

QString cssColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

} // namespace

void setUpPickerScreen(screens::CommonViewController& picker, QWidget& grid, std::string_view titleId,
                       std::function<void()> cancelPressed) {
    services::EditionServices* services = picker.scripture().services();
    if (services == nullptr) {
        return;
    }
    const QColor background = services->colors().popupBackgroundColor();
    screens::setBackgroundColor(picker, background);
    screens::setBackgroundColor(grid, background);
    // A scroll area paints its own viewport; under a popover's border (a
    // style sheet) it would be the style's grey, whatever the theme.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&grid)) {
        screens::setBackgroundColor(*area->viewport(), background);
    }

    auto* cancel = new QPushButton(QString::fromStdString(services->texts().searchCancelButtonText()));
    cancel->setFlat(true);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    if (const std::optional<QFont> font = screens::menuFont(picker.scripture(), kMenuFontSize)) {
        cancel->setFont(*font);
    }
    QObject::connect(cancel, &QPushButton::clicked, &picker, std::move(cancelPressed));
    picker.setRightBarButton(cancel);
    picker.setNavigationTitle(QString::fromStdString(services->texts().localizedString(titleId)));

    if (!picker.compactMode() && services->colors().themes().isDarkTheme()) {
        screens::applyPopoverBorder(grid, true);
    }
}

bool adaptPickerToDevice(screens::CommonViewController& picker) {
    screens::applyMenuFontToBar(picker, picker.scripture());
    screens::Navigator* navigator = picker.navigator();
    const bool pad = navigator != nullptr && navigator->traits().current().isPad();
    if (pad) {
        picker.setRightBarButton(nullptr);
    }
    return pad;
}

void styleNumberButton(QPushButton& button, screens::CommonViewController& picker,
                       model::BookCollection* collection) {
    services::EditionServices* services = picker.scripture().services();
    if (services == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    setButtonColors(button, colors.chapterNumberButtonBackgroundColor(collection),
                    colors.chapterNumberButtonTextColor(collection));
    services::FontManager& fonts = services->fontManager();
    const std::string family = fonts.chapterNumberButtonFontName(collection);
    if (!family.empty()) {
        const int size = fonts.fontSize(kNumberButtonStyle, kNumberFontSize, collection);
        if (const std::optional<QFont> font = editionFont(family, size)) {
            button.setFont(*font);
        }
    }
}

void setButtonColors(QPushButton& button, std::optional<QColor> background, const QColor& text,
                     std::string_view textAlign) {
    QString sheet = QStringLiteral("QPushButton { border: none; border-radius: 4px; padding: 0 8px; color: %1; "
                                   "text-align: %2;")
                        .arg(cssColor(text), QString::fromUtf8(textAlign.data(), static_cast<qsizetype>(textAlign.size())));
    if (background && background->isValid()) {
        sheet += QStringLiteral(" background-color: %1;").arg(cssColor(*background));
    }
    sheet += QStringLiteral(" } QPushButton:pressed { border: 2px solid palette(highlight); }");
    button.setStyleSheet(sheet);
}

QIcon arrowIcon(const QWidget& widget) {
    return widget.style()->standardIcon(QStyle::SP_ArrowRight);
}

std::optional<QFont> editionFont(std::string_view family, int pointSize) {
    const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    if (name.isEmpty() || pointSize <= 0 || !QFontDatabase::families().contains(name)) {
        return std::nullopt;
    }
    QFont font(name);
    font.setPointSize(pointSize);
    return font;
}

} // namespace vellumry::navigation
