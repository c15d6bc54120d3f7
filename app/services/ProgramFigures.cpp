#include "app/services/ProgramFigures.h"

#include "scripture/writer/ListPageNumbers.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QTextCharFormat>

#include <string_view>

namespace vellumry::services {

namespace {

// Where each run of figures stands in the text, in UTF-16 units.
struct Run {
    qsizetype start;
    qsizetype length;
};

QList<Run> runsOf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const auto unitsIn = [&bytes](std::size_t from, std::size_t to) {
        return QString::fromUtf8(bytes.data() + from, static_cast<qsizetype>(to - from)).size();
    };
    QList<Run> runs;
    // The text is decoded once, run by run, not again from its start.
    std::size_t decodedTo = 0;
    qsizetype units = 0;
    for (const listpage::FigureRun& run : listpage::figureRuns(bytes)) {
        units += unitsIn(decodedTo, run.begin);
        const qsizetype length = unitsIn(run.begin, run.end);
        runs.append({units, length});
        units += length;
        decodedTo = run.end;
    }
    return runs;
}

} // namespace

QList<QTextLayout::FormatRange> programFigureFormats(const QString& text) {
    QTextCharFormat program;
    program.setFontFamilies({QGuiApplication::font().family()});
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runsOf(text)) {
        formats.append({static_cast<int>(run.start), static_cast<int>(run.length), program});
    }
    return formats;
}

QString programFiguresRichText(const QString& text) {
    const QString open = QStringLiteral("<span style=\"font-family: '%1'\">")
                             .arg(QGuiApplication::font().family().toHtmlEscaped().remove(QLatin1Char('\'')));
    QString rich;
    qsizetype done = 0;
    for (const Run& run : runsOf(text)) {
        rich += text.mid(done, run.start - done).toHtmlEscaped();
        rich += open + text.mid(run.start, run.length).toHtmlEscaped() + QStringLiteral("</span>");
        done = run.start + run.length;
    }
    return rich + text.mid(done).toHtmlEscaped();
}

} // namespace vellumry::services
