/*
 * Decides whether a font really shows a text by painting it off screen and looking at the pixels.
 * fontThatDraws asks draws, which brings both fonts to one size, splits the text into pieces and
 * has inkBox measure them, first in the program's font and then, if that leaves ink, in the
 * requested one. One piece with too little ink is enough to switch the whole text to the program's
 * font. Measured boxes, blank ones included, stay in mBoxes for later questions.
 */
#include "app/services/FontInk.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace vellumry::services {

namespace {

// The size each piece is drawn at: large enough for the ink of a thin
// stroke to show.
constexpr int kMeasuredPixels = 64;
// The margin around a piece's origin: 2 font sizes of 64 pixels give 128 pixels.
constexpr int kFar = static_cast<int>(kFarthestInk * kMeasuredPixels);
// A piece is measured within this many font sizes of its width, whatever
// advance the font claims for it.
constexpr int kWidestPiece = 4;
// What counts as ink: at least half covered, as a smooth edge is.
constexpr int kInkAlpha = 128;
// Boxes remembered before the store starts afresh.
constexpr qsizetype kMostRemembered = 8192;

// One fixed size makes the boxes of two fonts comparable and lets requests at different sizes
// share remembered boxes.
QFont measuredFont(const QFont& font) {
    QFont sized = font;
    sized.setPixelSize(kMeasuredPixels);
    return sized;
}

// Each piece of the text once: a character with its marks.
QSet<QString> piecesOf(const QString& text) {
    QSet<QString> pieces;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end != -1; end = boundaries.toNextBoundary()) {
        if (end > start) {
            pieces.insert(text.mid(start, end - start));
        }
        start = end;
    }
    return pieces;
}

} // namespace

std::optional<QRect> FontInk::inkBox(const QFont& font, const QString& piece) {
    // The null character keeps the font's key and the piece apart, so two different pairs do not
    // run together into one key.
    const QString key = font.key() + QChar(0) + piece;
    if (const auto known = mBoxes.constFind(key); known != mBoxes.constEnd()) {
        return *known;
    }
    if (mBoxes.size() >= kMostRemembered) {
        mBoxes.clear();
    }
    const qreal advance = QFontMetricsF(font).horizontalAdvance(piece);
    // An advance of 40.2 gives a width of 41 and so a canvas of 297 by 256 pixels; one that is not
    // finite counts as 0.
    const int measuredWidth = std::isfinite(advance)
                                  ? std::clamp(static_cast<int>(std::ceil(advance)), 0, kWidestPiece * kMeasuredPixels)
                                  : 0;
    QImage canvas(2 * kFar + measuredWidth, 2 * kFar, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(kFar, kFar), piece);
    }
    // The bounds start inside out, so the first ink pixel sets all four; right stays -1 when there
    // is none.
    int left = canvas.width();
    int right = -1;
    int top = canvas.height();
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) >= kInkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    std::optional<QRect> box;
    if (right >= 0) {
        // Both corners are inclusive: ink from x 130 to 149 gives a box 20 wide that starts 2
        // right of the origin.
        box = QRect(QPoint(left - kFar, top - kFar), QPoint(right - kFar, bottom - kFar));
    }
    mBoxes.insert(key, box);
    return box;
}

bool FontInk::draws(const QFont& font, const QFont& program, const QString& text) {
    const QFont sized = measuredFont(font);
    QFont own = measuredFont(program);
    // Bold is measured against bold and italic against italic, so the style itself does not skew
    // the comparison.
    own.setWeight(font.weight());
    own.setStyle(font.style());
    if (sized.key() == own.key()) {
        return true;
    }
    const QSet<QString> pieces = piecesOf(text);
    return std::all_of(pieces.begin(), pieces.end(), [&](const QString& piece) {
        const std::optional<QRect> ownInk = inkBox(own, piece);
        // A piece the program's font leaves blank, such as a space, gives nothing to compare with
        // and passes.
        if (!ownInk) {
            return true;
        }
        const std::optional<QRect> ink = inkBox(sized, piece);
        // With a share of 0.2, a program box of 40 by 50 asks for at least 8 by 10 here.
        return ink && ink->width() >= ownInk->width() * kSmallestInkShare &&
               ink->height() >= ownInk->height() * kSmallestInkShare;
    });
}

QFont FontInk::fontThatDraws(const QFont& font, const QFont& program, const QString& text) {
    if (draws(font, program, text)) {
        return font;
    }
    QFont fallback = program;
    // A QFont sized in points reports a pixel size of -1, so the size is copied in the unit it was
    // set in.
    if (font.pixelSize() > 0) {
        fallback.setPixelSize(font.pixelSize());
    } else {
        fallback.setPointSizeF(font.pointSizeF());
    }
    fallback.setWeight(font.weight());
    fallback.setStyle(font.style());
    fallback.setUnderline(font.underline());
    return fallback;
}

} // namespace vellumry::services
