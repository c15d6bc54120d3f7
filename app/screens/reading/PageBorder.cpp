#include "app/screens/reading/PageBorder.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/ImageHelpers.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "app/services/ThemeColors.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/color/ALCColorDefs.h"
#include "scripture/config/ALSConfig.h"

#include <QGridLayout>
#include <QLabel>

#include <cmath>
#include <optional>

namespace vellumry::reading {

namespace {

// The eight border positions in the order their images are placed, with the
// cell of the border grid each takes.
struct BorderPlace {
    const char* key;
    int row;
    int column;
};
constexpr std::array<BorderPlace, 8> kBorderPlaces{
    {{"BT", 2, 1}, {"BL", 2, 0}, {"BR", 2, 2}, {"L", 1, 0}, {"R", 1, 2}, {"TP", 0, 1}, {"TL", 0, 0}, {"TR", 0, 2}}};

} // namespace

PageBorder::PageBorder(ScripturePageViewController& page) : mPage(page) {}

QWidget* PageBorder::build(QWidget* panes) {
    auto* frame = new QWidget(&mPage);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (std::size_t i = 0; i < kBorderPlaces.size(); ++i) {
        auto* piece = new QLabel(frame);
        piece->setScaledContents(true);
        piece->setFixedSize(0, 0);
        mBorderViews[i] = piece;
        grid->addWidget(piece, kBorderPlaces[i].row, kBorderPlaces[i].column);
    }
    grid->addWidget(panes, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

QLabel* PageBorder::borderImageView(std::string_view key) const {
    for (std::size_t i = 0; i < kBorderPlaces.size(); ++i) {
        if (key == kBorderPlaces[i].key) {
            return mBorderViews[i];
        }
    }
    return nullptr;
}

bool PageBorder::showsBorder() {
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true));
    const std::optional<int>& chapter = mPage.chapterNumber();
    if (book == nullptr || !chapter || !book->media().hasBorder(*chapter)) {
        return false;
    }
    const services::Setting* setting = mPage.scripture().settings().setting("show-border");
    return setting == nullptr || setting->boolValue();
}

void PageBorder::layoutBorderImages() {
    ALSConfig* configuration = mPage.config();
    if (configuration == nullptr) {
        return;
    }
    // The window stands for the device: upright when taller than wide.
    const bool portrait = traitsAround(mPage).isPortrait();
    ALCBorderImages& set = configuration->getBorderImages();
    const int tw = set.getTotalWidth();
    const int th = set.getTotalHeight();
    const double W = mPage.width();
    const double H = mPage.height();
    // The totals describe the upright page; they are exchanged otherwise.
    const auto [a, b] = portrait && tw < th ? std::pair{tw, th} : std::pair{th, tw};
    const double scaleX = a > 0 ? W / a : 0;
    const double scaleY = b > 0 ? H / b : 0;
    for (const BorderPlace& place : kBorderPlaces) {
        const std::string_view key = place.key;
        const auto [h, w] = placeBorderImage(key, portrait, *borderImageView(key));
        const double height = std::trunc(h * scaleY);
        const double width = std::trunc(w * scaleX);
        if (key == "BT") {
            mBorderSizes.bottomImageHeight = height;
        } else if (key == "BL") {
            mBorderSizes.bottomLeftImageHeight = height;
            mBorderSizes.bottomLeftImageWidth = width;
        } else if (key == "BR") {
            mBorderSizes.bottomRightImageHeight = height;
            mBorderSizes.bottomRightImageWidth = width;
        } else if (key == "L") {
            mBorderSizes.leftImageWidth = width;
        } else if (key == "R") {
            mBorderSizes.rightImageWidth = width;
        } else if (key == "TP") {
            mBorderSizes.topImageHeight = height;
        } else if (key == "TL") {
            mBorderSizes.topLeftHeight = height;
            mBorderSizes.topLeftWidth = width;
        } else if (key == "TR") {
            mBorderSizes.topRightHeight = height;
            mBorderSizes.topRightWidth = width;
        }
    }
}

std::pair<double, double> PageBorder::placeBorderImage(std::string_view key, bool portrait, QLabel& view) {
    // An edition without the image for this place leaves the piece empty,
    // 0 wide and 0 high.
    const std::optional<QImage> image = mPage.scripture().extras().borderImage(key, portrait);
    if (!image) {
        view.clear();
        return {0.0, 0.0};
    }
    view.setScaledContents(true);
    view.setPixmap(QPixmap::fromImage(recolorBorderImage(*image)));
    return {static_cast<double>(image->height()), static_cast<double>(image->width())};
}

QImage PageBorder::recolorBorderImage(const QImage& image) const {
    ALSConfig* configuration = mPage.config();
    if (configuration == nullptr) {
        return image;
    }
    using services::RGBA32;
    const RGBA32 background(configuration->getViewerBackgroundColor(), 1.0F);
    const std::string theme = configuration->getCurrentColorTheme();
    const std::string text = configuration->getColorDefs().getColorStringFromName("TextColor", theme);
    // Each step works on the result of the one before; a step that cannot
    // recolour keeps what it was given. Transparent pixels stay transparent.
    QImage result = image;
    const auto recolor = [&result](RGBA32 from, RGBA32 to, int tolerance) {
        if (std::optional<QImage> changed = services::recolorImage(result, from, to, tolerance)) {
            result = std::move(*changed);
        }
    };
    const services::ThemeColors* colors =
        mPage.scripture().services() != nullptr ? &mPage.scripture().services()->colors() : nullptr;
    if (colors != nullptr && colors->themes().isDarkTheme()) {
        const RGBA32 grey(197, 198, 199, 255);
        recolor(RGBA32::white, grey, 20);
        recolor(RGBA32::black, text.empty() ? RGBA32::white : RGBA32(text, 1.0F), 20);
        recolor(grey, background, 0);
    } else {
        recolor(RGBA32::white, background, 20);
        if (colors != nullptr && colors->themes().isSepiaTheme()) {
            recolor(RGBA32::black, text.empty() ? RGBA32::black : RGBA32(text, 1.0F), 20);
        }
    }
    return result;
}

void PageBorder::layoutBorder() {
    if (showsBorder()) {
        layoutBorderImages();
        applyBorderConstraints();
    } else {
        hideBorderImages();
    }
}

void PageBorder::applyBorderConstraints() {
    setBorderSizes(false);
}

void PageBorder::hideBorderImages() {
    setBorderSizes(true);
}

void PageBorder::setBorderSizes(bool hidden) {
    const auto size = [hidden](double value) { return hidden ? 0 : static_cast<int>(value); };
    const auto fix = [this](std::string_view key, int w, int h) {
        QLabel* view = borderImageView(key);
        view->setFixedSize(w, h);
        view->setVisible(w > 0 && h > 0);
    };
    // The edges stretch along the page: only their thickness is fixed.
    const auto fixEdge = [this](std::string_view key, int thickness, bool horizontal) {
        QLabel* view = borderImageView(key);
        view->setMinimumSize(0, 0);
        view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (horizontal) {
            view->setFixedHeight(thickness);
        } else {
            view->setFixedWidth(thickness);
        }
        view->setVisible(thickness > 0);
    };
    fixEdge("BT", size(mBorderSizes.bottomImageHeight), true);
    fix("BL", size(mBorderSizes.bottomLeftImageWidth), size(mBorderSizes.bottomLeftImageHeight));
    fix("BR", size(mBorderSizes.bottomRightImageWidth), size(mBorderSizes.bottomRightImageHeight));
    fixEdge("L", size(mBorderSizes.leftImageWidth), false);
    fixEdge("R", size(mBorderSizes.rightImageWidth), false);
    fixEdge("TP", size(mBorderSizes.topImageHeight), true);
    fix("TL", size(mBorderSizes.topLeftWidth), size(mBorderSizes.topLeftHeight));
    fix("TR", size(mBorderSizes.topRightWidth), size(mBorderSizes.topRightHeight));
    mBorderShown = !hidden;
}

double PageBorder::leftImageWidthShown() const {
    return mBorderShown ? mBorderSizes.leftImageWidth : 0;
}

double PageBorder::rightImageWidthShown() const {
    return mBorderShown ? mBorderSizes.rightImageWidth : 0;
}

double PageBorder::topImageHeightShown() const {
    return mBorderShown ? mBorderSizes.topImageHeight : 0;
}

double PageBorder::bottomImageHeightShown() const {
    return mBorderShown ? mBorderSizes.bottomImageHeight : 0;
}

} // namespace vellumry::reading
