#include "app/screens/framework/ScreenLook.h"

#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/services/Scripture.h"

#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace vellumry::screens {

std::optional<QFont> menuFont(services::Scripture& scripture, int pointSize) {
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return std::nullopt;
    }
    const QString family = QString::fromStdString(services->fontManager().menuFontName());
    if (family.isEmpty() || !QFontDatabase::families().contains(family)) {
        return std::nullopt;
    }
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

void applyMenuFontToBar(Screen& screen, services::Scripture& scripture) {
    constexpr int kBarTitleFontSize = 18;
    NavigationController* navigation = screen.navigationController();
    if (navigation == nullptr) {
        return;
    }
    if (const std::optional<QFont> font = menuFont(scripture, kBarTitleFontSize)) {
        navigation->navigationBar().setTitleFont(*font);
    }
}

void applyPopoverBorder(QWidget& container, bool darkTheme) {
    if (container.objectName().isEmpty()) {
        container.setObjectName(QStringLiteral("popoverContainer"));
    }
    if (!darkTheme) {
        container.setStyleSheet(QString());
        return;
    }
    QString background;
    if (container.autoFillBackground()) {
        background = QStringLiteral(" background-color: %1;")
                         .arg(container.palette().color(container.backgroundRole()).name(QColor::HexArgb));
    }
    // The selector keeps the border off the container's children.
    container.setStyleSheet(QStringLiteral("#%1 { border: 2px solid darkgray; border-radius: 10px;%2 }")
                                .arg(container.objectName(), background));
}

void setBackgroundColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

} // namespace vellumry::screens
