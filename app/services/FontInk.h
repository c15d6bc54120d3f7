#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>

#include <optional>

namespace vellumry::services {

// How much ink a font must draw for a piece of text, measured against the
// program's own font: the box its ink fills must be at least this share of
// the program font's box for the piece, in both directions, and lie within
// `kFarthestInk` font sizes of the piece's place. Below that, a reader sees
// nothing of the text, or nothing they can read.
inline constexpr double kSmallestInkShare = 0.2;
inline constexpr double kFarthestInk = 2;

// Tells, by drawing it, whether a font draws a text: each piece of it (a
// character with its marks) is drawn large, with the desktop's own fallback
// for characters the font lacks, and the ink is measured, whatever the
// font's name or its metrics claim. Pieces are measured once per font.
// Main thread only.
class FontInk {
public:
    // Whether `font` draws every piece of `text` that `program` (the
    // program's own font) draws with ink, as told above; true for a text of
    // no such piece.
    bool draws(const QFont& font, const QFont& program, const QString& text);

    // `font` where it draws `text`, else `program` at the size of `font`.
    QFont fontThatDraws(const QFont& font, const QFont& program, const QString& text);

private:
    // The box of the ink the font draws for the piece, the piece's place at
    // the origin of its baseline; none when it draws no ink near its place.
    std::optional<QRect> inkBox(const QFont& font, const QString& piece);

    QHash<QString, std::optional<QRect>> mBoxes;
};

} // namespace vellumry::services
