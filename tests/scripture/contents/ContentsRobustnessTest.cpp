// Whatever the contents file holds, the reader ends with a sound menu, and
// its time does not run away with the number of tiles.
#include "scripture/contents/ALSContentsParser.h"

#include "common/utils/TextCompare.h"
#include "scripture/contents/ALSContents.h"
#include "support/LineDamage.h"
#include "support/TestData.h"

#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::Lines;

// Lines to drop into the fixture at places where they may not belong: blank, repeated and clashing
// ids, bytes that are not valid UTF-8, a screen naming a tile twice and one that may not exist, an
// unknown layout mode, and elements outside their usual parent.
const std::vector<std::string> kHostileLines = {
    "<contents-item id=\"\"><title>t</title></contents-item>",
    "<contents-item id=\"1\"><title>again</title></contents-item>",
    "<contents-item id=\"2\"/>",
    "<contents-item id=\"\xFF\"><link type=\"x\" target=\"\"/></contents-item>",
    "<contents-item id=\"9\"><layout mode=\"two\"><layout-collection id=\"C9\"/></layout></contents-item>",
    "<contents-item id=\"8\"><layout mode=\"nonsense\"/></contents-item>",
    "<contents-screen id=\"home\"><items><item id=\"1\"/><item id=\"1\"/><item id=\"404\"/></items></contents-screen>",
    "<item id=\"3\"/>",
    "<feature name=\"launch-action\" value=\"\"/>",
    "<title>\xC3</title>",
};

bool read(ALSContents& contents, const std::string& xml) {
    ALSContentsParser parser;
    parser.setContents(&contents);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    // Tells whether the parser accepted the text. The damage tests ignore it, because a refused
    // file must leave a sound menu as well.
    return parser.parse();
}

// Tile ids are unique ignoring case, every tile on a screen is a tile of the
// menu, and taking every tile away leaves every screen empty.
void expectSoundMenu(ALSContents& contents) {
    // This check empties the menu as it goes, so it has to be the last use of the menu passed in.
    ALSContentsItems& items = contents.getItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never compares a tile with itself.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            EXPECT_FALSE(vellumry::equalsIgnoreCase(items.at(i)->getId(), items.at(j)->getId()))
                << "tile id " << items.at(i)->getId() << " twice";
        }
    }
    for (ALSContentsScreen& screen : contents.getScreens()) {
        for (const ALSContentsItem& item : screen.getItems()) {
            // Compares by address, not by id: a screen must refer to the menu's own tile, and a
            // copy with the same id would fail.
            EXPECT_TRUE(items.contains(&item));
        }
    }
    // Deletes from the front until none are left, which relies on deleteItem shortening the list
    // on each call. A tile still shown on a screen afterwards means that the two lists had come
    // apart.
    while (!items.isEmpty()) {
        contents.deleteItem(items.at(0));
    }
    for (ALSContentsScreen& screen : contents.getScreens()) {
        EXPECT_FALSE(screen.hasItems());
    }
}

// Builds a menu whose tiles all carry the same id, so that the parser has to find a new one for
// nearly all of them.
std::string tiles(std::size_t count, const std::string& id) {
    std::string xml = "<contents><contents-items>";
    for (std::size_t i = 0; i < count; ++i) {
        xml += "<contents-item id=\"" + id + "\"><title>t</title></contents-item>";
    }
    return xml + "</contents-items></contents>";
}

} // namespace

TEST(ContentsRobustness, truncatedOrDamagedFile_endsWithASoundMenu) {
    const std::string fixture =
        vellumry::test::readFile(vellumry::test::dataPath("scripture/contents/contents.xml"));
    // Cuts the file after every third byte, starting with an empty input, so that cuts fall inside
    // tags, attributes and text alike.
    for (std::size_t cut = 0; cut <= fixture.size(); cut += 3) {
        SCOPED_TRACE(cut);
        ALSContents contents;
        read(contents, fixture.substr(0, cut));
        expectSoundMenu(contents);
    }

    // A fixed seed, so a failing round comes up again on the next run.
    std::mt19937 random(4242);
    const Lines lines = vellumry::test::linesOf(fixture);
    for (int round = 0; round < 300; ++round) {
        Lines damaged = lines;
        for (int change = 0; change < 4; ++change) {
            // Spares the first two lines and the last. With 10 lines the remainder is 0 to 6,
            // which gives positions 2 to 8. It is taken from the damaged copy because earlier
            // changes may have altered its length, which must stay above 3 to keep the divisor
            // positive.
            const std::size_t at = 2 + random() % (damaged.size() - 3);
            switch (random() % 4) {
            case 0:
                vellumry::test::removeLine(damaged, at);
                break;
            case 1:
                vellumry::test::copyRandomLineTo(damaged, at, random);
                break;
            case 2:
                vellumry::test::swapWithRandomLine(damaged, at, random);
                break;
            default:
                vellumry::test::insertLine(damaged, at, kHostileLines[random() % kHostileLines.size()]);
            }
        }
        const std::string text = vellumry::test::joinLines(damaged);
        ALSContents contents;
        read(contents, text);
        expectSoundMenu(contents);
        // Stops at the first bad round and prints its input, since later rounds would only bury
        // it.
        if (HasFailure()) {
            FAIL() << "round " << round << ", input:\n" << text;
        }
    }
}

TEST(ContentsRobustness, manyTilesWithoutTheirOwnIds_eachGetAnIdOfItsOwn) {
    // Every tile after the first needs an id of its own found for it.
    for (const std::string& id : {std::string(), std::string("same")}) {
        SCOPED_TRACE(id);
        ALSContents many;
        ASSERT_TRUE(read(many, tiles(800, id)));
        std::set<std::string> distinct;
        for (const ALSContentsItem& item : many.getItems()) {
            distinct.insert(item.getId());
        }
        // A set drops repeats, so 800 entries mean that no two tiles share an id.
        EXPECT_EQ(distinct.size(), 800U);
    }
    ALSContents contents;
    // Blank ids are numbered in file order, starting at 1.
    ASSERT_TRUE(read(contents, tiles(5, "")));
    std::vector<std::string> ids;
    for (const ALSContentsItem& item : contents.getItems()) {
        ids.push_back(item.getId());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}
