/*
 * Reads back what the display shows and reduces it to figures a test can compare. A test lets
 * pending drawing finish with settleDrawing, takes an image with screenPixels, and hands it to the
 * functions that find its background, its contrast or its stray pixels. Those work on the image
 * alone and keep no state. The contrast is measured against the commonest colour, so the area
 * taken must hold more background than text.
 */
#include "ScreenPixels.h"

#include "app/services/ColorContrast.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace vellumry::screens::testing {

bool onRealDisplay() {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

void settleDrawing() {
    // A few turns: an update may post another (a layout, then its paint).
    for (int turn = 0; turn < 4; ++turn) {
        // Posted events are delivered first, then those of the window system; what either of them
        // posts is left to the next turn.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QImage screenPixels(const QWidget& widget, QRect area) {
    if (area.isEmpty()) {
        area = widget.rect();
    }
    const QPoint topLeft = widget.mapToGlobal(area.topLeft());
    QScreen* screen = widget.screen() != nullptr ? widget.screen() : QGuiApplication::primaryScreen();
    // Window 0 stands for the whole screen, so whatever covers the widget is in the image too.
    return screen->grabWindow(0, topLeft.x(), topLeft.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QColor commonestColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The alpha is forced to opaque, so that pixels differing only in alpha count as one
            // colour.
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    // On a tie the first entry wins, which in this ordered map is the lowest colour value.
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    // An image without pixels leaves the map empty and gives an invalid colour.
    return commonest != counts.end() ? QColor(commonest->first) : QColor();
}

double textContrast(const QImage& image) {
    const QColor background = commonestColour(image);
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            best = std::max(best, services::contrastRatio(background, QColor(image.pixel(x, y))));
        }
    }
    return best;
}

int pixelsUnlike(const QImage& image, const QColor& colour) {
    // The limit for the three channel differences added together: 3 + 3 + 2 = 8 still passes as
    // the same colour, 3 + 3 + 3 = 9 is counted.
    constexpr int kTrace = 8;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) >
                kTrace) {
                ++count;
            }
        }
    }
    return count;
}

QColor computedColour(const QString& text) {
    // Takes the first three runs of digits, whatever stands between them: "rgb(255, 0, 0)" gives
    // 255, 0 and 0. A fourth number, such as an alpha, is ignored.
    static const QRegularExpression numbers(QStringLiteral("(\\d+)\\D+(\\d+)\\D+(\\d+)"));
    const QRegularExpressionMatch match = numbers.match(text);
    return match.hasMatch() ? QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                            : QColor();
}

std::vector<QToolButton*> shownChapterArrows(const QWidget& window) {
    std::vector<QToolButton*> arrows;
    // The search goes through all descendants, and isVisible() is also false for a button whose
    // parent is hidden.
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->isVisible() && (button->accessibleName() == QStringLiteral("Previous chapter") ||
                                    button->accessibleName() == QStringLiteral("Next chapter"))) {
            arrows.push_back(button);
        }
    }
    return arrows;
}

} // namespace vellumry::screens::testing
