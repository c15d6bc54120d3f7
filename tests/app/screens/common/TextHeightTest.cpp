#include "app/screens/common/TextHeight.h"

#include <QFont>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vellumry::screens {
namespace {

std::unique_ptr<QTextDocument> textOf(const QString& html) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = document->defaultFont();
    font.setPixelSize(15);
    document->setDefaultFont(font);
    document->setHtml(html);
    return document;
}

TEST(TextHeightTest, anEmptyTextNeedsNoHeight) {
    QTextDocument empty;
    EXPECT_EQ(heightAtWidth(empty, 200), 0);
}

TEST(TextHeightTest, heightsAreWholeAndGrowWithEveryWrappedLine) {
    QTextDocument one;
    one.setPlainText(QStringLiteral("In the beginning"));
    const double oneLine = heightAtWidth(one, 1000);
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(oneLine, std::ceil(oneLine));

    QString longText;
    for (int verse = 0; verse < 60; ++verse) {
        longText += QStringLiteral("In the beginning God created the heavens and the earth. ");
    }
    QTextDocument many;
    many.setPlainText(longText);
    const double narrow = heightAtWidth(many, 150);
    const double wide = heightAtWidth(many, 600);
    EXPECT_EQ(narrow, std::ceil(narrow));
    EXPECT_GT(narrow, wide);
    // Nothing is cut: the narrow layout holds many lines.
    EXPECT_GT(narrow, 40 * oneLine);
}

TEST(TextHeightTest, aWordWiderThanTheWidthStillWraps) {
    QTextDocument word;
    word.setPlainText(QString(200, QLatin1Char('m')));
    QTextDocument shortWord;
    shortWord.setPlainText(QStringLiteral("m"));
    EXPECT_GT(heightAtWidth(word, 100), 3 * heightAtWidth(shortWord, 100));
}

TEST(TextHeightTest, formattingCountsAndTheCallersTextIsLeftAsItWas) {
    const auto plain = textOf(QStringLiteral("<p>Jesus wept.</p>"));
    const auto large = textOf(QStringLiteral("<p><span style=\"font-size:40px\">Jesus wept.</span></p>"));
    EXPECT_GT(heightAtWidth(*large, 500), heightAtWidth(*plain, 500));
    const double widthBefore = plain->textWidth();
    heightAtWidth(*plain, 50);
    EXPECT_EQ(plain->textWidth(), widthBefore);
}

} // namespace
} // namespace vellumry::screens
