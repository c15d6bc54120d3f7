#include "app/icons/BuiltInImages.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

namespace vellumry::icons {

namespace {

// Larger page images are no icons; the limit keeps a file name from asking
// for an image of any size.
constexpr int kLargestPageImage = 256;

} // namespace

std::optional<QImage> builtInImage(QStringView name, QSize size) {
    if (name.isEmpty() || size.isEmpty()) {
        return std::nullopt;
    }
    QImageReader reader(QStringLiteral(":/icons/%1.svg").arg(name));
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

std::optional<QByteArray> builtInPageImage(QStringView fileName) {
    static const QRegularExpression pattern(QStringLiteral("^(ic_[a-z_]+)_([0-9]{1,3})_(black|white|red)\\.png$"));
    const QRegularExpressionMatch match = pattern.match(fileName.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int side = match.capturedView(2).toInt();
    if (side < 1 || side > kLargestPageImage) {
        return std::nullopt;
    }
    std::optional<QImage> drawing = builtInImage(match.capturedView(1), QSize(side, side));
    if (!drawing) {
        return std::nullopt;
    }
    // The drawing's shape, painted all in the colour the name asks for.
    QImage painted = drawing->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&painted);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(painted.rect(), QColor(match.captured(3)));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!painted.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return png;
}

} // namespace vellumry::icons
