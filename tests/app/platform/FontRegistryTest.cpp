#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/QtFontRegistry.h"
#include "common/utils/Log.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vellumry::platform {
namespace {

TEST(FontRegistryTest, fontIsReadOncePerKeyAndAMissingFileIsTriedAgain) {
    FakeFontRegistry fonts;
    fonts.addFontFile("Charis-R.ttf", "Charis SIL");
    EXPECT_EQ(fonts.registerFont("Charis:normal:", "Charis-R.ttf"), "Charis SIL");
    EXPECT_EQ(fonts.registerFont("Charis:normal:", "Charis-R.ttf"), "Charis SIL");
    EXPECT_EQ(fonts.reads(), 1);
    // Another style of the family is a new key with a file of its own.
    EXPECT_EQ(fonts.registerFont("Charis:normal:italic", "Charis-I.ttf"), "");
    EXPECT_EQ(fonts.registerFont("Charis:normal:italic", "Charis-I.ttf"), "");
    EXPECT_EQ(fonts.reads(), 3);
}

class QtFontRegistryTest : public testing::Test {
protected:
    test::TemporaryFolder assets;
};

TEST_F(QtFontRegistryTest, fontFileOfTheAssetsIsRegisteredOnce) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!std::filesystem::exists(system)) {
        GTEST_SKIP() << "no font file on this machine to register";
    }
    std::filesystem::copy_file(system, assets.path() / "mono.ttf");
    QtFontRegistry fonts(assets.path());
    EXPECT_EQ(fonts.registerFont("Mono:normal:", "mono.ttf"), "DejaVu Sans Mono");
    std::filesystem::remove(assets.path() / "mono.ttf");
    EXPECT_EQ(fonts.registerFont("Mono:normal:", "mono.ttf"), "DejaVu Sans Mono") << "remembered, not read again";
}

// What the font draws of a reference and a date.
QImage figuresDrawnIn(const QFont& font) {
    QImage image(240, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("3:16 01 Jan 2024"));
    return image;
}

// An edition's font named as the family the program's own text is drawn in
// (here one that draws nothing) would draw that text in every screen: the
// name answers, as the desktop's family, and the program's text is drawn as
// before.
TEST_F(QtFontRegistryTest, aFontNamedAsTheDesktopsFamilyLeavesTheProgramsTextAsItWas) {
    const std::filesystem::path other = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    const QFont program = QApplication::font();
    const QFontInfo desktop(program);
    if (!std::filesystem::exists(other) || desktop.family() == QStringLiteral("DejaVu Sans Mono")) {
        GTEST_SKIP() << "no font file on this machine that draws other than the desktop's font";
    }
    const QImage before = figuresDrawnIn(program);
    const std::string otherFont = test::readFile(other);
    // Its family and style names as the desktop's font has them, in any
    // case, or the name by which the program asks for its font.
    for (const QString& claimed : {desktop.family(), desktop.family().toUpper(), program.family()}) {
        SCOPED_TRACE(claimed.toStdString());
        assets.write("claims.ttf",
                     test::sfntFont(test::withTable(test::fontTables(otherFont), "name",
                                                    test::fontNameTable(claimed.toStdString(),
                                                                        desktop.styleName().toStdString()))));
        QtFontRegistry fonts(assets.path());
        log::Capture capture;
        fonts.registerFont("Claims:normal:", "claims.ttf");
        EXPECT_EQ(figuresDrawnIn(program), before);
        EXPECT_EQ(figuresDrawnIn(QFont(program.family(), program.pointSize())), before);
    }
    // Under a name of its own it is the edition's font, and draws.
    assets.write("own.ttf", test::sfntFont(test::withTable(test::fontTables(otherFont), "name",
                                                           test::fontNameTable("Vellum Own Mono", "Book"))));
    QtFontRegistry fonts(assets.path());
    EXPECT_EQ(fonts.registerFont("Own:normal:", "own.ttf"), "Vellum Own Mono");
    EXPECT_NE(figuresDrawnIn(QFont(QStringLiteral("Vellum Own Mono"), program.pointSize())), before);
}

TEST_F(QtFontRegistryTest, missingDamagedOrOutsideFilesGiveTheSystemFont) {
    assets.write("broken.ttf", "not a font");
    QtFontRegistry fonts(assets.path());
    log::Capture capture;
    for (const char* name : {"missing.ttf", "broken.ttf", "../outside.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fonts.registerFont(name, name), "");
    }
}

} // namespace
} // namespace vellumry::platform
