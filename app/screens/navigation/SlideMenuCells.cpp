#include "app/screens/navigation/SlideMenuCells.h"

#include "app/screens/framework/ScreenLook.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace vellumry::navigation {

namespace {

constexpr int kMenuFontSize = 17;
constexpr int kIconSize = 24;

// The icon as a template: its shape painted in the tint.
QPixmap tinted(const QImage& icon, const QColor& tint) {
    QImage shape = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), tint);
    painter.end();
    return QPixmap::fromImage(shape).scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

SlideMenuRow::SlideMenuRow(QWidget* parent) : QWidget(parent) {}

void SlideMenuRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

SlideMenuTitleTableViewCell::SlideMenuTitleTableViewCell(QWidget* parent)
    : SlideMenuRow(parent), mSlideTitleImage(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mSlideTitleImage, 0, Qt::AlignCenter);
}

SlideMenuTableViewCell::SlideMenuTableViewCell(services::Scripture& scripture, QWidget* parent)
    : SlideMenuRow(parent), mScripture(scripture), mSlideCellLabel(new QLabel(this)),
      mSlideCellImage(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(16);
    mSlideCellImage->setFixedSize(kIconSize, kIconSize);
    layout->addWidget(mSlideCellImage);
    layout->addWidget(mSlideCellLabel, 1);
}

void SlideMenuTableViewCell::setLabelText(std::optional<QString> text) {
    mLabelText = std::move(text);
    updateCell();
}

void SlideMenuTableViewCell::updateCell() {
    mSlideCellLabel->setText(mLabelText.value_or(QString()));
    services::EditionServices* services = mScripture.services();
    const bool dark = services != nullptr && services->colors().themes().isDarkTheme();
    mIconTint = dark ? QColor(Qt::lightGray) : QColor(Qt::darkGray);
    if (mIcon && !mIcon->isNull()) {
        mSlideCellImage->setPixmap(tinted(*mIcon, mIconTint));
    } else {
        mSlideCellImage->clear();
    }
    if (services != nullptr) {
        screens::setBackgroundColor(*this, services->colors().viewerBackgroundColor());
    }
    // The platform's light and dark text colours.
    screens::setTextColor(*mSlideCellLabel, dark ? QColor(255, 255, 255, 153) : QColor(Qt::black));
    if (const std::optional<QFont> font = screens::menuFont(mScripture, kMenuFontSize)) {
        mSlideCellLabel->setFont(*font);
    }
}

SlideMenuSeparatorTableViewCell::SlideMenuSeparatorTableViewCell(QWidget* parent)
    : SlideMenuRow(parent), mSeparatorBar(new QWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(mSeparatorBar);
}

} // namespace vellumry::navigation
