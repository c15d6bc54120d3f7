#include "builder/epub/EpubStyleSheet.h"

#include "builder/epub/ALCEpubMediaType.h"
#include "builder/epub/EpubFiles.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An edition holding these files, found under "/edition".
std::optional<std::filesystem::path> editionHas(std::string_view name) {
    static const std::set<std::string, std::less<>> files = {"fonts/a.ttf",    "fonts/b b.woff", "fonts/c.woff2",
                                                             "pictures/p.png", "OEBPS/x.png",    "fonts/d.eot"};
    if (files.contains(name)) {
        return std::filesystem::path("/edition") / std::string(name);
    }
    return std::nullopt;
}

} // namespace

// Each declaration and font face keeps the files the book can carry, named as
// the book holds them, and loses only what names any other.
TEST(EpubStyleSheet, keepsWhatNamesFilesTheBookCarriesAndDropsTheRest) {
    struct Case {
        const char* css;
        const char* made;
        std::vector<std::string> carried; // name in the book
        bool leftOut = false;             // a file named is not carried
    };
    const Case cases[] = {
        {"@font-face { font-family: A; src: url('fonts/a.ttf') format('truetype'); }",
         "@font-face { font-family: A; src: url(\"fonts/a.ttf\") format('truetype'); }",
         {"fonts/a.ttf"}},
        // A name with a blank is given a portable one, once for both uses.
        {"@font-face { src: url(fonts/b%20b.woff); }p { background: url(\"./fonts/b b.woff\"); }",
         "@font-face { src: url(\"style-file-1.woff\"); }p { background: url(\"style-file-1.woff\"); }",
         {"style-file-1.woff"}},
        // The file a page loads for the address: decoded, without its query
        // and fragment.
        {"@font-face { src: url('fonts/%61.ttf?v=1#x'); }",
         "@font-face { src: url(\"fonts/a.ttf\"); }",
         {"fonts/a.ttf"}},
        // A name the package writer keeps for its own folder.
        {"p { background-image: url(OEBPS/x.png); }",
         "p { background-image: url(\"style-file-1.png\"); }",
         {"style-file-1.png"}},
        // A font face whose source goes goes whole; a rule loses the declaration only.
        // WOFF2, a core type of EPUB, is carried as WOFF and TrueType are.
        {"@font-face { font-family: C; src: url(fonts/c.woff2); }b { color: red }",
         "@font-face { font-family: C; src: url(\"fonts/c.woff2\"); }b { color: red }",
         {"fonts/c.woff2"}},
        {"@font-face { font-family: D; src: url(fonts/d.eot); }b { color: red }", "b { color: red }", {}, true},
        {"p { color: red; background: url(pictures/gone.png); margin: 0 }", "p { color: red; margin: 0 }", {}, true},
        {"p { background: url(https://example.org/p.png) }", "p {}", {}, true},
        {"p { background: image-set('pictures/p.png' 1x) }", "p {}", {}, true},
        {"@import 'other.css';p { color: red }", "p { color: red }", {}, true},
        // The cover the book holds anyway is named as it is.
        {"div { background: url(cover.jpg) }", "div { background: url(\"cover.jpg\") }", {}},
        // Read as browsers read CSS: a line break ends a string, a bracket
        // holds what stands in it up to its own closer, a comment hides.
        {"p { font-family: \"x\n; background: url(pictures/gone.png); color: red }",
         "p { font-family: \"x\n; color: red }",
         {},
         true},
        {"p { a: [ } ; background: url(pictures/gone.png) ] ; color: red }", "p { color: red }", {}, true},
        {"p { /* } */ color: red; background: url(pictures/gone.png) }", "p { /* } */ color: red;}", {}, true},
        // Rules inside an at-rule are read one by one.
        {"@media print { p { background: url(pictures/gone.png); color: red } i { background: url(pictures/p.png) } }",
         "@media print { p { color: red } i { background: url(\"pictures/p.png\") } }",
         {"pictures/p.png"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        const vellumry::EpubStyleSheet sheet = vellumry::epubStyleSheet(c.css, {"cover.jpg"}, editionHas);
        EXPECT_EQ(sheet.css, c.made);
        std::vector<std::string> carried;
        for (const vellumry::StyleSheetFile& file : sheet.files) {
            carried.push_back(file.name);
        }
        EXPECT_EQ(carried, c.carried);
        EXPECT_EQ(!sheet.leftOut.empty(), c.leftOut);
    }
}

TEST(EpubStyleSheet, saysWhyEachFileIsLeftOutOnce) {
    const vellumry::EpubStyleSheet sheet = vellumry::epubStyleSheet(
        "a { background: url(fonts/d.eot) } b { background: url(fonts/d.eot) } i { background: url(gone.png) }", {},
        editionHas);
    EXPECT_EQ(sheet.leftOut,
              (std::vector<std::string>{
                  "the styles name fonts/d.eot, which is no PNG, JPEG, GIF, WebP or SVG picture and no TrueType, "
                  "OpenType, WOFF or WOFF2 font, so the book leaves out the declaration or font face that names it",
                  "the styles name gone.png, which the edition does not have, so the book leaves out the "
                  "declaration or font face that names it"}));
}

TEST(EpubFiles, typesAndPortableNames) {
    EXPECT_EQ(vellumry::epubPictureType("a.JPEG"), ALCEpubMediaType::IMAGE_JPG);
    EXPECT_EQ(vellumry::epubPictureType("a.gif"), ALCEpubMediaType::IMAGE_GIF);
    EXPECT_EQ(vellumry::epubPictureType("a.tif"), std::nullopt);
    EXPECT_EQ(vellumry::epubFontType("a.OTF"), ALCEpubMediaType::FONT_TTF);
    EXPECT_EQ(vellumry::epubFontType("a.woff"), ALCEpubMediaType::FONT_WOFF);
    EXPECT_EQ(vellumry::epubFontType("a.WOFF2"), ALCEpubMediaType::FONT_WOFF2);
    EXPECT_EQ(vellumry::epubFontType("a.eot"), std::nullopt);

    for (const char* portable : {"a.png", "fonts/A-b_c.1.ttf"}) {
        EXPECT_TRUE(vellumry::isPortableFileName(portable)) << portable;
    }
    for (const char* not_portable : {"", "a b.png", "fonts//a.ttf", "../a.png", "a.", "Colossæ.png", "a:b.png"}) {
        EXPECT_FALSE(vellumry::isPortableFileName(not_portable)) << not_portable;
    }
    EXPECT_EQ(vellumry::portableFileName("dir/Ä b.PNG", "picture",
                                         [](const std::string& name) { return name == "picture-1.png"; }),
              "picture-2.png");
}
