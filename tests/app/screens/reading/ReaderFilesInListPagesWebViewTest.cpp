// The reader's own files shown on the list pages, judged by the real web
// engine: ids and colours in an annotation or history file written to pass
// for markup or for the pages' own class names (a menu shown open, a
// highlight pen, an entry block) add no element and no class to the page,
// and show as the text they are.
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "platform/scripture/AISAppLibraryIOS.h"
#include "platform/scripture/ReaderDataParsing.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/annotations/ALSAnnotationsParser.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryDisplayWriter.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace vellumry::annotations {
namespace {

// Every class name on the page, one a line.
constexpr const char* kClassNames = R"JS((function () {
  var names = {};
  var all = document.getElementsByTagName('*');
  for (var i = 0; i < all.length; i++) {
    for (var c = 0; c < all[i].classList.length; c++) { names[all[i].classList[c]] = true; }
  }
  return Object.keys(names).join('\n');
})())JS";

// The text as an XML attribute value holds it.
std::string attributeText(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The annotation file of John 3, its book id and colour as given.
std::string johnThree(const std::string& book, const std::string& colour) {
    return "<annotations bc=\"C01\" book=\"" + attributeText(book) +
           "\" chapter=\"3\">\n"
           "  <annotation type=\"highlight\" section=\"16\" color=\"" +
           attributeText(colour) +
           "\" date=\"2024-01-02 10:00:00\"><text>For God</text></annotation>\n"
           "  <annotation type=\"note\" section=\"18\" date=\"2024-01-03 09:00:00\"><text>Believes</text>"
           "</annotation>\n</annotations>\n";
}

class ReaderFilesInListPages : public ::testing::Test {
protected:
    ReaderFilesInListPages() {
        ALSBookCollection& collection = library.addBookCollection("C01");
        collection.getName().add("en", "Good News");
        collection.addBook("JHN").setName("John");
        ALSFactoryCommon::setMappings(library);
        view.widget()->resize(600, 800);
        view.widget()->show();
    }

    std::string annotationsPage(const std::string& book, const std::string& colour) {
        ALSAnnotations annotations;
        EXPECT_TRUE(readerdata::parseInto(annotations, &ALSAnnotationsParser::setAnnotations,
                                          std::make_unique<std::istringstream>(johnThree(book, colour))));
        EXPECT_EQ(annotations.size(), 2U);
        ALSAnnotationsDisplayWriter writer(library);
        return writer.getHtmlForAnnotations(annotations);
    }
    std::string historyPage(const std::string& reference) {
        ALSHistory history;
        history.addItem(ALSHistory::Date(std::chrono::seconds(1715335200)), ALSReference(reference));
        ALSHistoryDisplayWriter writer(library);
        return writer.getHtmlForHistory(history);
    }

    // What the engine makes of the page: its class names, and the text of
    // the elements of that class.
    struct Shown {
        std::set<std::string> classes;
        std::string text;
        int elements = 0;
    };
    Shown shown(const std::string& page, const std::string& textClass) {
        Shown seen;
        EXPECT_TRUE(test::loadPage(view, page, test::dataPath("")));
        const QString names = QString::fromStdString(test::runScript(view, kClassNames).value);
        for (const QString& name : names.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            seen.classes.insert(name.toStdString());
        }
        seen.text = test::runScript(view, "Array.prototype.map.call(document.getElementsByClassName('" + textClass +
                                              "'), function (e) { return e.textContent.trim(); }).join('|')")
                        .value;
        // The program draws every run of figures in a span of its own font,
        // also those of a name it cannot read: those spans are its own.
        seen.elements =
            std::stoi(test::runScript(view, "String(document.querySelectorAll('*:not(span.list-number)').length)").value);
        return seen;
    }

    AISAppLibraryIOS library{""};
    platform::QtMainLoop loop;
    platform::PageProfile profile;
    platform::QtWebView view{loop, profile};
};

TEST_F(ReaderFilesInListPages, annotationIdsAndColoursAreTextNotClassesOrMarkup) {
    const Shown plain = shown(annotationsPage("JHN", "1"), "annotation-item-reference");
    ASSERT_EQ(plain.text, "John 3:16|John 3:18");
    const struct {
        const char* what;
        std::string book;
        std::string colour;
        std::string text;
    } cases[] = {
        {"class names in the book id", "JHN dropdown-content show hlp2 annotation-item-block", "1",
         "JHN dropdown-content show hlp2 annotation-item-block 3:16 (not in this edition)"},
        {"class names in the colour", "JHN", "1 dropdown-content show annotation-unsaved", "John 3:16"},
        {"markup in the book id", "JHN\"><img src=\"x\" class=\"show\"><b>", "1",
         "JHN\"><img src=\"x\" class=\"show\"><b> 3:16 (not in this edition)"},
    };
    for (const auto& [what, book, colour, text] : cases) {
        SCOPED_TRACE(what);
        const Shown hostile = shown(annotationsPage(book, colour), "annotation-item-reference");
        for (const std::string& name : hostile.classes) {
            EXPECT_TRUE(plain.classes.contains(name)) << "the file added the class " << name;
        }
        EXPECT_EQ(hostile.elements, plain.elements) << "the file added elements";
        EXPECT_EQ(hostile.text.substr(0, hostile.text.find('|')), text);
    }
}

TEST_F(ReaderFilesInListPages, historyPlacesTheEditionLacksAddNoClassOfTheirOwn) {
    const Shown plain = shown(historyPage("C01|JHN.3.16"), "history-item-reference");
    ASSERT_EQ(plain.text, "John 3:16");
    EXPECT_TRUE(plain.classes.contains("history-item-reference-bcC01-bkJHN"));
    for (const char* reference : {"C01|MAT.5.3", "C09|JHN.3.16", "C01|show.2"}) {
        SCOPED_TRACE(reference);
        const Shown lacking = shown(historyPage(reference), "history-item-reference");
        for (const std::string& name : lacking.classes) {
            EXPECT_TRUE(plain.classes.contains(name)) << "the file added the class " << name;
        }
        EXPECT_NE(lacking.text.find("(not in this edition)"), std::string::npos) << lacking.text;
    }
}

} // namespace
} // namespace vellumry::annotations
