// What the reader's list pages take from the edition's styles: what styles
// text, in bounds; never what hides, moves, sizes or adds content.
#include "scripture/writer/ListPageTextStyles.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyleDeclarations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vellumry::listpage::namesPseudoClassOrElement;
using vellumry::listpage::textDeclarations;

class ListPageTextStyles : public ::testing::Test {
protected:
    ListPageTextStyles() {
        colorDefs.add("TextColor").addColorMapping("Normal", "#222222");
        colorDefs.add("Invisible").addColorMapping("Normal", "transparent");
    }

    std::string written(const char* declarations) const {
        return textDeclarations(ALCStyleDeclarations(declarations), colorDefs, "Normal");
    }

    ALCColorDefs colorDefs{"main"};
};

TEST_F(ListPageTextStyles, keepsWhatStylesTextAndDropsEverythingElse) {
    struct Case {
        const char* declarations;
        const char* written;
    };
    const Case cases[] = {
        // Text styling stays, the theme's colours in place of their names.
        {"font-family: font1; font-weight: bold; font-style: italic; color: TextColor;",
         "font-family: font1; font-weight: bold; font-style: italic; color: #222222; "},
        {"text-align: right; direction: rtl; background-color: #ffee00;",
         "text-align: right; direction: rtl; background-color: #ffee00; "},
        // Font sizes are held within fixed pixel bounds, however they nest.
        {"font-size: 80%;", "font-size: clamp(9px, 80%, 60px); "},
        {"font-size: 1.5em;", "font-size: clamp(9px, 1.5em, 60px); "},
        {"font-size: 0;", ""},
        {"font-size: larger;", ""},
        {"font-size: calc(100em + 1px);", ""},
        // Whatever hides, moves, sizes or adds content goes.
        {"display: none; visibility: hidden; content: 'No bookmarks yet.';", ""},
        {"position: absolute; top: 0; left: -9999px; z-index: 9;", ""},
        {"width: 0; height: 0; overflow: hidden; margin-top: -500px; padding: 9px;", ""},
        {"transform: scale(0); opacity: 0; clip-path: inset(50%); text-indent: -9999px;", ""},
        {"line-height: 0; letter-spacing: -1em; -webkit-text-fill-color: transparent; font: 0/0 serif;", ""},
        // Colours that let what is behind them show through go.
        {"color: transparent;", ""},
        {"color: Invisible;", ""},
        {"color: rgba(0, 0, 0, 0);", ""},
        {"color: rgb(0 0 0 / 10%);", ""},
        {"color: #0000;", ""},
        {"color: #11223300;", ""},
        {"color: rgba(0, 0, 0, 1);", "color: rgba(0, 0, 0, 1); "},
        {"color: #123f;", "color: #123f; "},
        // The program's own rules outweigh the edition's.
        {"font-family: Blank !important; color: #fafafa ! IMPORTANT;", "font-family: Blank; color: #fafafa; "},
        {"background-color: #fafafa!important; font-size: 2em !important;",
         "background-color: #fafafa; font-size: clamp(9px, 2em, 60px); "},
        // Keywords outside their lists go.
        {"font-weight: 0; font-style: oblique 90deg; text-align: -9999px; direction: sideways;", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written(c.declarations), c.written) << c.declarations;
    }
}

TEST_F(ListPageTextStyles, findsEveryPseudoClassAndElement) {
    struct Case {
        const char* selectors;
        bool pseudo;
    };
    const Case cases[] = {
        {"body::after", true},
        {"div.annotation-item-block::before", true},
        {"div.a:before", true},
        {"DIV.A:AFTER", true},
        {"div.p:first-letter", true},
        {"div.p::first-line", true},
        {"div.x, body::marker", true},
        {"li::marker", true},
        {"::selection", true},
        {"div:is(.a)::after", true},
        // A state changes the text after the page made sure it reads.
        {"a:hover, a:focus", true},
        {"*:active", true},
        {"div:not(.before)", true},
        {"div.annotation-item-block", false},
        {"div.before", false},
        {"div.annotation-item-text, div.history-item-reference", false},
        {"[title='::after']", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesPseudoClassOrElement(c.selectors), c.pseudo) << c.selectors;
    }
}

} // namespace
