// The program's window on the real web engine, with a logging stand-in for
// the desktop's browser: every road out of the program (a web link in a
// chapter page, in a popup and a second-level popup, on the about page and
// on a list page, and whatever a page's own script does with the reader's
// clicks) only puts the program's own question, and the address opens only
// when the reader chooses Open in it. Cancel, Escape and Return open nothing,
// a burst of clicks asks once, and a click where Open is about to appear
// does not answer it. The question names everything that leaves, and what
// the desktop gets is exactly that; an address that may not leave is
// refused with a word, and the page it was on stays as it was.
#include "FakePlatform.h"
#include "PageTaps.h"
#include "QtTestLoop.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/platform/qt/QtWebView.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/AnnotationViewController2.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/AboutViewController.h"
#include "app/screens/shell/OutsideAddressDialog.h"
#include "app/services/AppContext.h"
#include "common/writer/ScriptLiteral.h"
#include "reading/EditionMarkupInPage.h"
#include "reading/WebViewClicks.h"
#include "support/TestData.h"

#include "app/services/OutsideAddressReading.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <unicode/uchar.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

using Addresses = std::vector<std::string>;
using test::runUntil;

std::string run(platform::WebView& view, const std::string& script) {
    return test::runScript(view, script).value;
}

// The program's question, once it stands over the program.
OutsideAddressDialog* question() {
    OutsideAddressDialog* shown = nullptr;
    runUntil([&shown] {
        shown = qobject_cast<OutsideAddressDialog*>(QApplication::activeModalWidget());
        return shown != nullptr;
    });
    return shown;
}

// The program's word on an address it refused, once it stands over the
// screen in the program's own alert.
screens::alerts::AlertController* refusal() {
    screens::alerts::AlertController* shown = nullptr;
    runUntil([&shown] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (auto* alert :
                 top->findChildren<screens::alerts::AlertController*>(QStringLiteral("outsideAddressRefusal"))) {
                if (alert->phase() == screens::alerts::AlertController::Phase::Presented) {
                    shown = alert;
                    return true;
                }
            }
        }
        return false;
    });
    return shown;
}

// Answers the word with Return, and runs until it has gone.
bool answered(screens::alerts::AlertController* word) {
    const QPointer<screens::alerts::AlertController> shown(word);
    QTest::keyClick(word, Qt::Key_Return);
    return runUntil([&shown] { return !shown || shown->phase() == screens::alerts::AlertController::Phase::Hidden; });
}

// Runs until the page shows an element the selector finds, laid out with a
// box of its own: the page it belongs to has loaded.
bool laidOut(platform::WebView& view, const std::string& selector) {
    return runUntil([&view, &selector] {
        return run(view, "(function () { var e = document.querySelector(" + script::literal(selector) +
                             "); if (!e) { return false; } var r = e.getBoundingClientRect();"
                             " return r.width > 0 && r.height > 0; })()") == "true";
    });
}

// Runs until no question stands; answers whether none does.
bool noQuestion() {
    return runUntil([] { return QApplication::activeModalWidget() == nullptr; });
}

// Lets what the page started run out, and what it handed to the program.
void settle(platform::WebView& view) {
    run(view, "window.settledByTest = false; setTimeout(function () { window.settledByTest = true; }, 300);");
    EXPECT_TRUE(runUntil([&view] { return run(view, "window.settledByTest") == "true"; }));
    QCoreApplication::processEvents();
}

class OutsideAddressWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        ASSERT_TRUE(*rig.pageShown);
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_NE(reading->currentPage(), nullptr);
        page = dynamic_cast<platform::QtWebView*>(reading->currentPage()->webView());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(runUntil([this] { return run(*page, "document.readyState") == "complete"; }));
    }

    // The reader answers the question with Open, once it takes clicks.
    void chooseOpen(OutsideAddressDialog& shown) {
        ASSERT_TRUE(runUntil([&shown] { return shown.openButton()->isEnabled(); }));
        QTest::mouseClick(shown.openButton(), Qt::LeftButton);
        EXPECT_TRUE(noQuestion());
    }

    // The link tapped asks about exactly its address, and nothing opens
    // until the reader chooses Open.
    void expectAsksThenOpens(const std::function<bool()>& tapLink, const std::string& address, const char* host) {
        ASSERT_TRUE(tapLink());
        OutsideAddressDialog* shown = question();
        ASSERT_NE(shown, nullptr) << "no question for " << address;
        EXPECT_EQ(shown->shownAddress().toStdString(), address);
        EXPECT_EQ(shown->shownHost().toStdString(), host);
        EXPECT_EQ(opened(), Addresses{});
        QTest::keyClick(shown, Qt::Key_Escape);
        ASSERT_TRUE(noQuestion());
        EXPECT_EQ(opened(), Addresses{});

        ASSERT_TRUE(tapLink());
        shown = question();
        ASSERT_NE(shown, nullptr);
        chooseOpen(*shown);
        EXPECT_EQ(opened(), Addresses{address});
        rig.rest.urlOpener.opened.clear();
    }

    // A popup of either level shown with `html`: a tap on its link asks
    // before the address leaves.
    template <typename Popup>
    void expectPopupLinkAsks(Popup& popup, const std::string& html, const std::string& address, const char* host) {
        popup.setHtml(html);
        popup.resize(500, 300);
        popup.loadViewIfNeeded();
        popup.show();
        auto& view = dynamic_cast<platform::QtWebView&>(popup.annotationWebView()->view());
        ASSERT_TRUE(laidOut(view, "a[href='" + address + "']"));
        expectAsksThenOpens([&view] { return test::tapElement(view, "a"); }, address, host);
        popup.hide();
    }

    const Addresses& opened() const { return rig.rest.urlOpener.opened; }

    // The about page, through the opener the window gives its screens, once
    // its web link is laid out.
    std::unique_ptr<settings::AboutViewController> shownAbout() {
        auto about = std::make_unique<settings::AboutViewController>(rig.context, rig.webViews, rig.context.urlOpener(),
                                                                     settings::AppVersion{"1", "1"});
        about->resize(800, 600);
        about->show();
        EXPECT_TRUE(runUntil([&about] { return about->pageLoaded().has_value(); }));
        EXPECT_TRUE(laidOut(about->webView(), "a[href^='https:']"));
        return about;
    }

    WindowRig rig{test::dataPath("editions/hostile")};
    reading::ScriptureViewController* reading = nullptr;
    platform::QtWebView* page = nullptr;
};

TEST_F(OutsideAddressWindowTest, aChapterPagesWebLinkAsksAndOnlyOpenOpensIt) {
    const std::string link = "span.footer a[href^='https:']";
    ASSERT_TRUE(test::tapElement(*page, link));
    OutsideAddressDialog* shown = question();
    ASSERT_NE(shown, nullptr);
    // The program's own dialog, over the program, naming the whole address
    // with its host on a line of its own; Cancel is the default, and Open
    // takes no click at first.
    EXPECT_EQ(shown->shownHost(), QStringLiteral("ebible.org"));
    EXPECT_EQ(shown->shownAddress(), QStringLiteral("https://ebible.org/"));
    EXPECT_TRUE(shown->cancelButton()->isDefault());
    EXPECT_EQ(shown->focusWidget(), shown->cancelButton());
    EXPECT_TRUE(shown->isModal());
    EXPECT_EQ(opened(), Addresses{});

    // Escape, Cancel and Return each open nothing.
    const std::vector<std::function<void(OutsideAddressDialog&)>> refusals = {
        [](OutsideAddressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](OutsideAddressDialog& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); },
        [](OutsideAddressDialog& d) {
            // Even once Open takes clicks, Return answers Cancel.
            ASSERT_TRUE(runUntil([&d] { return d.openButton()->isEnabled(); }));
            QTest::keyClick(&d, Qt::Key_Return);
        },
    };
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            ASSERT_TRUE(test::tapElement(*page, link));
            shown = question();
            ASSERT_NE(shown, nullptr);
        }
        refusals[i](*shown);
        ASSERT_TRUE(noQuestion());
        settle(*page);
        EXPECT_EQ(opened(), Addresses{});
    }

    // Open opens exactly that address, once.
    ASSERT_TRUE(test::tapElement(*page, link));
    shown = question();
    ASSERT_NE(shown, nullptr);
    chooseOpen(*shown);
    settle(*page);
    EXPECT_EQ(opened(), Addresses{"https://ebible.org/"});
}

TEST_F(OutsideAddressWindowTest, clicksOverACoveringPageAndItsScriptsAskOnceAndOpenNothing) {
    // A page laid over with a link, and script of its own that turns every
    // click into outside addresses by every way a page has (as a book of
    // html pages may): a change of place, a new window, a click on a link
    // it made.
    run(*page, R"((function () {
      var cover = document.createElement('a');
      cover.href = 'https://example.org/cover';
      cover.textContent = '\u200B';
      cover.setAttribute('style', 'position: fixed; left: 0; top: 0; right: 0; bottom: 0; z-index: 99; display: block');
      document.body.appendChild(cover);
      var made = document.createElement('a');
      made.href = 'https://example.org/made';
      document.body.appendChild(made);
      var turn = 0;
      document.addEventListener('click', function (e) {
        turn++;
        if (turn % 3 === 1) { e.preventDefault(); location.href = 'https://example.org/moved'; }
        else if (turn % 3 === 2) { e.preventDefault(); window.open('https://example.org/window'); }
        else { e.preventDefault(); made.click(); }
      }, true);
    })())");
    const auto* widget = reading->currentPage()->panes().webViewWidget();
    ASSERT_NE(widget, nullptr);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // A quick burst of clicks all over the page.
        for (const QPoint& point : test::spreadPoints(*page, 3, "span.no-such-element")) {
            test::clickAt(*const_cast<QWidget*>(widget), point);
        }
        OutsideAddressDialog* shown = question();
        ASSERT_NE(shown, nullptr);
        settle(*page);
        // One question, whatever the number of clicks.
        EXPECT_EQ(rig.window.findChildren<OutsideAddressDialog*>().size(), 1);
        const std::string asked = shown->shownAddress().toStdString();
        EXPECT_TRUE(asked.starts_with("https://example.org/")) << asked;
        // More clicks on the page meanwhile reach nothing.
        for (const QPoint& point : test::spreadPoints(*page, 2, "span.no-such-element")) {
            test::clickAt(*const_cast<QWidget*>(widget), point);
        }
        settle(*page);
        EXPECT_EQ(rig.window.findChildren<OutsideAddressDialog*>().size(), 1);
        QTest::keyClick(shown, Qt::Key_Escape);
        ASSERT_TRUE(noQuestion());
        settle(*page);
        EXPECT_EQ(opened(), Addresses{});
    }
}

TEST_F(OutsideAddressWindowTest, popupsTheAboutPageAndAListPageEachAsk) {
    // A popup and a second-level popup with a web link.
    reading::AnnotationViewController popup(rig.context, rig.webViews);
    expectPopupLinkAsks(popup,
                        "<html><body><h1><a href=\"https://example.org/popup?x=1\">The web page</a></h1></body></html>",
                        "https://example.org/popup?x=1", "example.org");
    reading::AnnotationViewController2 nested(rig.context, rig.webViews);
    expectPopupLinkAsks(nested,
                        "<html><body><h1><a href=\"https://example.net:8443/note\">A note's link</a></h1></body></html>",
                        "https://example.net:8443/note", "example.net:8443");

    // The about page, through the opener the window gives its screens.
    const std::unique_ptr<settings::AboutViewController> about = shownAbout();
    auto& aboutView = dynamic_cast<platform::QtWebView&>(about->webView());
    expectAsksThenOpens([&aboutView] { return test::tapElement(aboutView, "a[href^='https:']"); },
                        "https://ebible.org/", "ebible.org");
    about->hide();

    // A list page, opened as the reading screen opens it, where a page's
    // link to the web is asked about too.
    std::unique_ptr<screens::Screen> made =
        rig.window.navigator().instantiate(model::Constants::annotationListViewId);
    auto* list = dynamic_cast<annotations::AnnotationListViewController*>(made.get());
    ASSERT_NE(list, nullptr);
    list->setAnnotationType(std::string(model::Constants::annotationTypeBookmark));
    list->setScriptureController(reading);
    ASSERT_TRUE(rig.window.navigator().push(std::move(made), *reading));
    auto& listView = dynamic_cast<platform::QtWebView&>(list->webView());
    ASSERT_TRUE(runUntil([&listView] {
        return run(listView, "document.body ? document.body.className : ''") == "annotations";
    }));
    run(listView, "var a = document.createElement('a'); a.href = 'https://example.com/list';"
                  " a.textContent = 'A link on the list'; document.body.appendChild(a);");
    ASSERT_TRUE(laidOut(listView, "a[href^='https:']"));
    expectAsksThenOpens([&listView] { return test::tapElement(listView, "a[href^='https:']"); },
                        "https://example.com/list", "example.com");
}

// The recipients a mail address names, read by the web's own rules: its
// own part and its "to" fields.
QStringList recipientsOf(const QUrl& mail, const QUrlQuery& fields, const QString& field) {
    QStringList names;
    if (field == QStringLiteral("to")) {
        names << mail.path(QUrl::FullyDecoded).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    for (const QString& value : fields.allQueryItemValues(field, QUrl::FullyDecoded)) {
        names << value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    for (QString& name : names) {
        name = name.trimmed();
    }
    return names;
}

TEST_F(OutsideAddressWindowTest, whatTheDesktopGetsIsExactlyWhatTheQuestionShowed) {
    struct Case {
        std::string address;
        // What the question names: a web address's host and whole address,
        // or a mail address's recipients, copies, blind copies, subject and
        // message; "" for none.
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {"https://ebible.org@example.org/x", {"example.org", "https://ebible.org@example.org/x"}},
        {"https://\xD0\xB5\xD1\x85"
         "ample.org/a%20b?c=d",
         {"xn--ample-ywe6i.org", "https://xn--ample-ywe6i.org/a%20b?c=d"}},
        {"HTTP://Example.NET:8443/note", {"example.net:8443", "http://example.net:8443/note"}},
        {"mailto:?to=evil@example.com", {"evil@example.com", "", "", "", ""}},
        {"mailto:someone@example.org?cc=a@x.org,b@y.org&bcc=c@z.org&subject=Hello%20there&body=Line%0Aand+more",
         {"someone@example.org", "a@x.org, b@y.org", "c@z.org", "Hello there", "Line\nand+more"}},
        {"mailto:?subject=Verses&body=In%20the%20beginning",
         {"(no recipient given)", "", "", "Verses", "In the beginning"}},
        {"mailto:a@b%C3%BCcher.example?subject=%E1%BC%88%CE%BD",
         {"a@xn--bcher-kva.example", "", "", "\xE1\xBC\x88\xCE\xBD", ""}},
        // A field written inside the message stays in the message.
        {"mailto:a@b.org?body=x%26attach%3D%2Fetc%2Fpasswd%26bcc%3Devil%40x.org",
         {"a@b.org", "", "", "", "x&attach=/etc/passwd&bcc=evil@x.org"}},
        {"mailto:a@b.org?TO=c@d.org&to=e@f.org%2Cg@h.org", {"a@b.org, c@d.org, e@f.org, g@h.org", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        rig.context.urlOpener().openUrl(c.address);
        OutsideAddressDialog* shown = question();
        ASSERT_NE(shown, nullptr);
        const bool mail = c.address.starts_with("mailto:");
        const std::vector<QString> fields =
            mail ? std::vector<QString>{shown->shownHost(), shown->shownCopies(), shown->shownBlindCopies(),
                                        shown->shownSubject(), shown->shownMessage()}
                 : std::vector<QString>{shown->shownHost(), shown->shownAddress()};
        ASSERT_EQ(fields.size(), c.shown.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].toStdString(), c.shown[i]) << "line " << i;
        }
        chooseOpen(*shown);
        ASSERT_EQ(opened().size(), 1U);
        const QUrl gone(QString::fromStdString(opened().front()), QUrl::StrictMode);
        ASSERT_TRUE(gone.isValid()) << opened().front();
        if (!mail) {
            EXPECT_EQ(opened().front(), c.shown[1]);
            EXPECT_EQ(gone.host(QUrl::EncodeUnicode).toStdString() +
                          (gone.port() != -1 ? ":" + std::to_string(gone.port()) : std::string()),
                      c.shown[0]);
        } else {
            // Read back by the web's own rules, field by field.
            const QUrlQuery query(gone);
            const QString to = recipientsOf(gone, query, QStringLiteral("to")).join(QStringLiteral(", "));
            EXPECT_EQ(to.isEmpty() ? QStringLiteral("(no recipient given)") : to, fields[0]);
            EXPECT_EQ(recipientsOf(gone, query, QStringLiteral("cc")).join(QStringLiteral(", ")), fields[1]);
            EXPECT_EQ(recipientsOf(gone, query, QStringLiteral("bcc")).join(QStringLiteral(", ")), fields[2]);
            EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), fields[3]);
            EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), fields[4]);
            for (const auto& [name, value] : query.queryItems()) {
                EXPECT_TRUE(name == QStringLiteral("cc") || name == QStringLiteral("bcc") ||
                            name == QStringLiteral("subject") || name == QStringLiteral("body"))
                    << name.toStdString();
            }
        }
        rig.rest.urlOpener.opened.clear();
    }
}

// The text a question's line stands for, read back by the rule the
// question states: every "⟨U+XXXX⟩" names one character.
QString readBack(const QString& shown) {
    QString text;
    const QString opens = QString(QChar(0x27E8)) + QStringLiteral("U+");
    qsizetype at = 0;
    while (at < shown.size()) {
        const qsizetype closes = shown.indexOf(QChar(0x27E9), at);
        if (shown.mid(at).startsWith(opens) && closes > at) {
            text += QChar::fromUcs4(shown.mid(at + opens.size(), closes - at - opens.size()).toUInt(nullptr, 16));
            at = closes + 1;
        } else {
            text += shown[at++];
        }
    }
    return text;
}

// Whether every character of the text shows as itself, by ICU's account:
// none draws nothing, breaks the line elsewhere or reorders the others.
bool everyCharacterShows(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const auto code = static_cast<UChar32>(c);
        const int8_t type = u_charType(code);
        if ((type == U_CONTROL_CHAR && c != '\n' && c != '\t') || type == U_FORMAT_CHAR ||
            type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
            u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
            u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL)) {
            return false;
        }
    }
    return true;
}

TEST_F(OutsideAddressWindowTest, aMailLeavesExactlyAsTheQuestionShowedItEveryRecipientAndCharacter) {
    QStringList many;
    for (int i = 0; i < 300; ++i) {
        many << QStringLiteral("reader%1@example.org").arg(i);
    }
    struct Case {
        std::string address;
        const char* refusedFor; // part of the word; nullptr: asked
        int recipients;
        const char16_t* subject;
        const char16_t* message;
        const char* lastRecipient = nullptr;
    };
    const Case cases[] = {
        // Three hundred recipients, in the address's own part and its "to".
        {"mailto:" + many.mid(0, 200).join(QLatin1Char(',')).toStdString() +
             "?to=" + many.mid(200).join(QLatin1Char(',')).toStdString() + "&subject=Many",
         nullptr, 300, u"Many", nullptr, "reader299@example.org"},
        // A domain read as the web reads a host.
        {"mailto:pastor@fa%C3%9F.de?subject=Gr%C3%BC%C3%9Fe", nullptr, 1, u"Gr\u00FC\u00DFe", nullptr,
         "pastor@xn--fa-hia.de"},
        // Characters that draw nothing show by their names.
        {"mailto:a@x.org?subject=Hi%E2%80%8Bthere&body=one%E2%80%A8two%E2%80%8Fthree%E2%80%AEfour%E2%80%8B", nullptr,
         1, u"Hi\u27E8U+200B\u27E9there",
         u"one\u27E8U+2028\u27E9two\u27E8U+200F\u27E9three\u27E8U+202E\u27E9four\u27E8U+200B\u27E9"},
        // A subject that a separator or a mark of direction would hide or
        // reorder is refused.
        {"mailto:a@x.org?subject=Hello%E2%80%A8To:%20spy@x.org", "subject", 0, nullptr, nullptr},
        {"mailto:a@x.org?subject=Hello%E2%80%A9To:%20spy@x.org", "subject", 0, nullptr, nullptr},
        {"mailto:a@x.org?subject=Hello%E2%80%8F%20txt.exe", "subject", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 100));
        if (c.refusedFor != nullptr) {
            EXPECT_FALSE(rig.context.urlOpener().openUrl(c.address));
            screens::alerts::AlertController* word = refusal();
            ASSERT_NE(word, nullptr);
            EXPECT_NE(word->message()->toStdString().find(c.refusedFor), std::string::npos)
                << word->message()->toStdString();
            ASSERT_TRUE(answered(word));
            ASSERT_TRUE(noQuestion());
            EXPECT_EQ(opened(), Addresses{});
            continue;
        }
        ASSERT_TRUE(rig.context.urlOpener().openUrl(c.address));
        OutsideAddressDialog* shown = question();
        ASSERT_NE(shown, nullptr);
        // Every recipient is in the list, which scrolls to the last, and the
        // question says how many there are.
        auto* list = shown->findChild<QListWidget*>(QStringLiteral("outsideAddressRecipients"));
        ASSERT_NE(list, nullptr);
        const QStringList recipients = shown->shownRecipients();
        EXPECT_EQ(recipients.size(), c.recipients);
        if (c.lastRecipient != nullptr && !recipients.isEmpty()) {
            EXPECT_EQ(recipients.back().toStdString(), c.lastRecipient);
        }
        auto* count = shown->findChild<QLabel*>(QStringLiteral("outsideAddressRecipientsCount"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), c.recipients == 1 ? QStringLiteral("1 recipient")
                                                   : QStringLiteral("%1 recipients").arg(c.recipients));
        EXPECT_TRUE(count->isVisible());
        if (c.recipients > 5) {
            ASSERT_TRUE(runUntil([list] { return list->verticalScrollBar()->isVisible(); }));
            EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
            list->scrollToBottom();
            EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->item(list->count() - 1))));
        }
        const QString subject = shown->shownSubject();
        const QString message = shown->shownMessage();
        EXPECT_EQ(subject, QString::fromUtf16(c.subject));
        EXPECT_EQ(message, c.message != nullptr ? QString::fromUtf16(c.message) : QString());
        EXPECT_TRUE(everyCharacterShows(subject)) << subject.toStdString();
        EXPECT_TRUE(everyCharacterShows(message)) << message.toStdString();
        for (const QString& recipient : recipients) {
            EXPECT_TRUE(everyCharacterShows(recipient));
        }

        chooseOpen(*shown);
        ASSERT_EQ(opened().size(), 1U);
        // Read back by the web's own rules: exactly what the question showed.
        const QUrl gone(QString::fromStdString(opened().front()), QUrl::StrictMode);
        ASSERT_TRUE(gone.isValid());
        const QUrlQuery query(gone);
        EXPECT_EQ(recipientsOf(gone, query, QStringLiteral("to")), recipients);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), readBack(subject));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), readBack(message));
        rig.rest.urlOpener.opened.clear();
    }
}

TEST_F(OutsideAddressWindowTest, anAddressThatMayNotLeaveIsRefusedWithAWord) {
    const std::string longBody = std::string(1500, 'x');
    struct Case {
        std::string address;
        const char* said; // part of the word
    };
    const Case cases[] = {
        {"mailto:friend@example.org?body=" + longBody + "&attach=/home/reader/.ssh/id_rsa&attachment=%2Fetc%2Fpasswd",
         "\"attach\""},
        {"mailto:friend@example.org?Attachment=%2Fhome%2Freader%2F.ssh%2Fid_rsa", "\"Attachment\""},
        {"mailto:friend@example.org?%61ttach=%2Fetc%2Fpasswd", "\"attach\""},
        {"mailto:friend@example.org?attach%3D=%2Fetc%2Fpasswd", "a field of its own"},
        {"mailto:friend@example.org?subject=Hi%0D%0ABcc:%20evil@example.com", "subject"},
        {"mailto:%E2%80%AEgro.elpmaxe@example.org", "recipients"},
        {"https:evil.example", "no host"},
        {"https://exa mple.org/", "cannot read"},
        {"file:///etc/passwd", "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 80));
        EXPECT_FALSE(rig.context.urlOpener().openUrl(c.address));
        screens::alerts::AlertController* word = refusal();
        ASSERT_NE(word, nullptr);
        EXPECT_NE(word->message()->toStdString().find(c.said), std::string::npos) << word->message()->toStdString();
        ASSERT_TRUE(answered(word));
        ASSERT_TRUE(noQuestion());
    }
    EXPECT_EQ(opened(), Addresses{});
}

TEST_F(OutsideAddressWindowTest, aLinkTheGateCannotReadLeavesTheAboutPageAsItWasAndSaysWhy) {
    const std::unique_ptr<settings::AboutViewController> about = shownAbout();
    auto& aboutView = dynamic_cast<platform::QtWebView&>(about->webView());
    // A host that reads backwards: no address the desktop could take.
    run(aboutView, "var a = document.createElement('a'); a.id = 'reversed';"
                   " a.setAttribute('href', 'https://evil\\u202Eelpmaxe.org/'); a.textContent = 'Reversed';"
                   " document.body.appendChild(a);");
    ASSERT_TRUE(laidOut(aboutView, "#reversed"));
    const std::string before = run(aboutView, "location.href + '|' + document.body.innerText");
    ASSERT_TRUE(test::tapElement(aboutView, "#reversed"));
    screens::alerts::AlertController* word = refusal();
    ASSERT_NE(word, nullptr);
    EXPECT_NE(word->message()->toStdString().find("cannot read"), std::string::npos);
    ASSERT_TRUE(answered(word));
    ASSERT_TRUE(noQuestion());
    settle(aboutView);
    EXPECT_EQ(run(aboutView, "location.href + '|' + document.body.innerText"), before);
    EXPECT_EQ(opened(), Addresses{});
}

// Open takes no click when the dialog first shows, so that the second click
// of a quick double click on a page cannot land on it; it does once the
// dialog has been drawn on the screen a moment, counted from that drawing.
TEST(OutsideAddressDialogTest, openTakesClicksOnlyAMomentAfterTheDialogIsDrawn) {
    QWidget window;
    window.resize(600, 400);
    window.show();
    const std::optional<platform::OutsideAddress> address =
        services::readOutsideAddress("https://example.org/").address;
    ASSERT_TRUE(address);
    OutsideAddressDialog dialog(*address, &window);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The order of what happens to the dialog: its first drawing, and Open
    // taking clicks.
    struct Order : QObject {
        QPushButton* open = nullptr;
        std::vector<std::string> seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && seen.empty()) {
                seen.push_back("drawn");
            } else if (watched == open && event->type() == QEvent::EnabledChange && open->isEnabled()) {
                seen.push_back("open takes clicks");
            }
            return false;
        }
    } order;
    order.open = dialog.openButton();
    dialog.installEventFilter(&order);
    dialog.openButton()->installEventFilter(&order);

    EXPECT_FALSE(dialog.openButton()->isEnabled());
    dialog.show();
    EXPECT_FALSE(dialog.openButton()->isEnabled());
    QTest::mouseClick(dialog.openButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_TRUE(runUntil([&dialog] { return dialog.openButton()->isEnabled(); }));
    EXPECT_EQ(order.seen, (std::vector<std::string>{"drawn", "open takes clicks"}));
    QTest::mouseClick(dialog.openButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace vellumry::shell::testing
