// Which of the edition's pictures a figure shows when their names are equal
// but for case or extension.
#include "scripture/writer/IllustrationChoice.h"

#include "PageTestLibrary.h"
#include "common/utils/Log.h"
#include "scripture/library/ALSLinks.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

TEST(IllustrationChoice, theExactNameWinsAndAChoiceAmongAlikeFilesIsSaid) {
    const std::vector<std::string> files = {"lion.png", "Lion.png", "map.png", "map.jpg", "temple.png",
                                            "temple.jpg", "Ox.PNG", "ox.jpg", "C01-GEN-tree.png", "tree.png"};
    const struct {
        const char* name;
        std::string taken;
        std::vector<std::string> alike; // said when not empty
    } cases[] = {
        {"lion.png", "lion.png", {}},
        {"Lion.png", "Lion.png", {}},
        {"map.png", "map.png", {}},
        {"map.jpg", "map.jpg", {}},
        {"temple.png", "temple.png", {}},
        {"temple.jpg", "temple.jpg", {}},
        {"ox.jpg", "ox.jpg", {}},
        // Only alike files: the closest, the first listed of equals, and which.
        {"LION.png", "lion.png", {"lion.png", "Lion.png"}},
        {"lion.jpg", "lion.png", {"lion.png", "Lion.png"}},
        {"map.gif", "map.png", {"map.png", "map.jpg"}},
        {"OX.png", "Ox.PNG", {"Ox.PNG", "ox.jpg"}},
        {"ox.png", "Ox.PNG", {"Ox.PNG", "ox.jpg"}},
        // The book's own picture is the name as much as the plain one.
        {"tree.png", "C01-GEN-tree.png", {}},
        {"tree.jpg", "C01-GEN-tree.png", {"C01-GEN-tree.png", "tree.png"}},
        {"Map.PNG", "map.png", {"map.png", "map.jpg"}},
        {"gone.png", "", {}},
        {" ", "", {}},
        {"../secret/lion.png", "lion.png", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IllustrationChoice choice = chooseIllustration(files, c.name, "C01-GEN-");
        EXPECT_EQ(choice.filename, c.taken);
        EXPECT_EQ(choice.alike, c.alike);
        const std::string said = choice.describe(c.name);
        if (c.alike.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find("is taken to be " + c.taken + " of "), std::string::npos) << said;
        }
    }
    // One alike file: taken without a word.
    EXPECT_EQ(chooseIllustration({"map.png"}, "MAP.jpg", "").filename, "map.png");
    EXPECT_TRUE(chooseIllustration({"map.png"}, "MAP.jpg", "").alike.empty());
}

// On the page each figure shows the picture it names, and a figure that
// only an alike name finds among several logs which it took.
TEST(IllustrationChoice, eachFigureOfAPageShowsThePictureItNames) {
    PageTestLibrary lib;
    lib.config().getFeatures().setValue("show-illustrations", "true");
    ALSBook& genesis = lib.addBook("GEN", "\\id GEN\n\\c 1\n\\p\n\\v 1 In the beginning.\n");
    lib.writer().setIllustrationFilenames({"lion.png", "Lion.png", "map.png", "map.jpg"});
    lib.page(genesis, 1);
    const std::string text = R"(\fig One|src="lion.png"\fig* \fig Two|src="Lion.png"\fig* )"
                             R"(\fig Three|src="map.jpg"\fig* \fig Four|src="map.png"\fig*)";
    ALSLinks links;
    log::Capture log;
    lib.writer().processContentForLinksAndFormatting(&lib.collection(), &genesis, text, &links);
    EXPECT_EQ(links.getImages(), (std::vector<std::string>{"illustrations/lion.png", "illustrations/Lion.png",
                                                           "illustrations/map.jpg", "illustrations/map.png"}));
    EXPECT_TRUE(log.lines().empty());

    ALSLinks alike;
    lib.writer().processContentForLinksAndFormatting(&lib.collection(), &genesis,
                                                     R"(\fig Five|src="LION.PNG"\fig*)", &alike);
    EXPECT_EQ(alike.getImages(), (std::vector<std::string>{"illustrations/lion.png"}));
    EXPECT_TRUE(log.contains("the picture LION.PNG is taken to be lion.png of lion.png, Lion.png")) << log.lines().size();
}

} // namespace
} // namespace vellumry::test
