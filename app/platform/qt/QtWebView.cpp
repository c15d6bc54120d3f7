#include "app/platform/qt/QtWebView.h"

#include "app/platform/MainLoop.h"
#include "app/platform/qt/BridgeScript.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/PageSchemeHandler.h"
#include "app/platform/qt/ReaderGestures.h"
#include "app/platform/qt/ViewRequestTagger.h"
#include "app/platform/qt/WebChannelBridge.h"
#include "app/platform/qt/WebPage.h"
#include "common/utils/Log.h"
#include "common/writer/ScriptLiteral.h"

#include <QColor>
#include <QJsonDocument>
#include <QPalette>
#include <QVariant>
#include <QVariantMap>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWebEngineLoadingInfo>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace vellumry::platform {

namespace {

// A number as the page's script would print it for the usual range: the
// shortest decimal that reads back as the same value, without exponent.
std::string shortestDecimal(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    if (number == 0) {
        return "0";
    }
    std::array<char, 512> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return std::string(text.data(), written.ptr);
}

// The key under which a wrapped script hands back what it threw.
constexpr const char* kScriptErrorKey = "__vellumryScriptError";

QString wrapScript(const std::string& script) {
    // The completion value of a try statement is that of its block, so the
    // script's own value comes back unchanged when nothing is thrown.
    return QStringLiteral("try {\n%1\n} catch (e) { ({\"%2\": String(e)}) }")
        .arg(QString::fromStdString(script), QLatin1String(kScriptErrorKey));
}

// A script that does not parse comes back from the engine as an empty value,
// like one whose value is undefined. This one tells them apart: it compiles
// the script's text as a function body, without running it, and answers
// false when that raised a syntax error. It runs in the application's own
// script world, which the page's security policy (no inline script, no
// eval) does not bind, and where the page's scripts cannot reach it.
QString syntaxCheckScript(const std::string& script) {
    return QStringLiteral("(function (source) {"
                          " try { new Function(source); return true; }"
                          " catch (e) { return !(e instanceof SyntaxError); }"
                          "})(%1)")
        .arg(QString::fromStdString(script::literal(script)));
}

// The page's content is hidden by a style sheet of the application's own,
// made before the page has anything to draw and kept in the application's
// own script world, where the page's scripts cannot reach it. A fully
// transparent root hides every element, whatever the page's own styles say;
// the view's background shows instead. Every sheet that hides is kept in a
// list, so that showing takes away all of them, however many the page got.
constexpr const char* kHideContentScript = R"JS((function () {
  try {
    var sheet = new CSSStyleSheet();
    sheet.replaceSync('html { opacity: 0 !important; }');
    window.contentHidingSheets = (window.contentHidingSheets || []).concat([sheet]);
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
  } catch (e) {}
})();)JS";

constexpr const char* kShowContentScript = R"JS((function () {
  var sheets = window.contentHidingSheets || [];
  if (document.adoptedStyleSheets.some(function (s) { return sheets.indexOf(s) >= 0; })) {
    document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return sheets.indexOf(s) < 0; });
  }
})();)JS";

// What a round of the content's bound finds on the page, and the means it
// hands a check: whether the content is hidden, `show`, and `fallBack`,
// which runs the fallback the view was given (window.contentFallback, where
// it parsed) before it shows, and only where the content is still hidden.
constexpr const char* kContentMeansScript = R"JS(window.contentMeans = window.contentMeans || {
  hidden: function () {
    var sheets = window.contentHidingSheets || [];
    return document.adoptedStyleSheets.some(function (s) { return sheets.indexOf(s) >= 0; });
  },
  show: function () { %1 },
  fallBack: function () {
    if (!window.contentMeans.hidden()) { return; }
    try { if (typeof window.contentFallback === 'function') { window.contentFallback(); } } catch (e) {}
    window.contentMeans.show();
  }
};)JS";

// Starts the check on the page asked for (%1), once a page, while its
// content is hidden.
constexpr const char* kStartCheckScript = R"JS((function () {
  var means = window.contentMeans;
  if (!means || location.href !== %1 || window.contentCheckStarted || !means.hidden()) { return; }
  window.contentCheckStarted = true;
  try { (%2
  )(means.show, means.fallBack); } catch (e) { means.fallBack(); }
})();)JS";

// Falls back where asked (%2), on whichever page the view shows, then tells
// where the page asked for (%1) stands.
constexpr const char* kContentAnswerScript = R"JS((function () {
  var means = window.contentMeans;
  if (!means) { return 'elsewhere'; }
  if (%2) { means.fallBack(); }
  if (location.href !== %1) { return 'elsewhere'; }
  return means.hidden() ? 'hidden' : 'shown';
})())JS";

constexpr const char* kHideContentScriptName = "vellumry-hide-content";

// A link whose address the engine cannot read (a host with a character no
// host may hold) would replace the page with an empty one, and reach the
// application as no navigation at all. This script, in the application's
// own world, keeps the page as it is and hands the address as written to
// the application, as the words of a console line the page itself receives
// nothing of.
constexpr const char* kUnreadableLinksScript = R"JS((function () {
  function followed(event) {
    var link = event.target && event.target.closest ? event.target.closest('a[href], area[href]') : null;
    if (!link) { return; }
    var written = link.getAttribute('href');
    try { new URL(written, document.baseURI); return; } catch (e) {}
    event.preventDefault();
    console.info('%1' + written);
  }
  document.addEventListener('click', followed, true);
  document.addEventListener('auxclick', followed, true);
})();)JS";

constexpr const char* kUnreadableLinksScriptName = "vellumry-unreadable-links";

// The scroll bars' style: a sheet of the application's own that takes the
// place of the one set before (the page's own sheets and the theme's stay).
// The bar is as wide as the engine's own, so that the text is laid out as it
// is without it; the ground's edge around the thumb sets it off from the
// page's edge.
constexpr const char* kScrollBarsScript = R"JS((function (track, thumb) {
  try {
    var sheet = new CSSStyleSheet();
    sheet.replaceSync('::-webkit-scrollbar { width: 15px; height: 15px; background-color: ' + track + '; }'
      + ' ::-webkit-scrollbar-corner { background-color: ' + track + '; }'
      + ' ::-webkit-scrollbar-thumb { background-color: ' + thumb + '; border: 3px solid ' + track + ';'
      + ' border-radius: 8px; }');
    var earlier = window.scrollBarSheet;
    document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return s !== earlier; })
      .concat([sheet]);
    window.scrollBarSheet = sheet;
  } catch (e) {}
})('%1', '%2');)JS";

constexpr const char* kScrollBarsScriptName = "vellumry-scroll-bars";

QString cssColor(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb)).name();
}

WebView::ScriptResult toResult(const QVariant& value) {
    WebView::ScriptResult result;
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        if (map.contains(QLatin1String(kScriptErrorKey))) {
            result.ok = false;
            result.error = map.value(QLatin1String(kScriptErrorKey)).toString().toStdString();
            return result;
        }
    }
    if (value.typeId() == QMetaType::Bool) {
        result.value = value.toBool() ? "true" : "false";
    } else if (value.typeId() == QMetaType::Double) {
        result.value = shortestDecimal(value.toDouble());
    } else if (value.isValid() && value.canConvert<QString>()) {
        result.value = value.toString().toStdString();
    }
    return result;
}

} // namespace

QtWebView::QtWebView(MainLoop& loop, PageProfile& profile, QObject* parent)
    : QObject(parent), mLoop(loop), mProfile(profile), mToken(mProfile.pages().addView()),
      mContentBound(loop, [this](const ContentBound::Round& round, std::function<void(ContentBound::Answer)> answered) {
          askContent(round, std::move(answered));
      }) {
    mView = std::make_unique<QWebEngineView>();
    mGestures = new ReaderGestures(this);
    mGestures->watch(*mView);
    mPage = new WebPage(mProfile.profile(), *mGestures, mView.get());
    mPage->setUrlRequestInterceptor(new ViewRequestTagger(mToken, this));
    mView->setPage(mPage);
    mPage->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    mPage->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);

    mBridge = new WebChannelBridge(this);
    mChannel = new QWebChannel(this);
    mChannel->registerObject(QString::fromLatin1(kBridgeObjectName), mBridge);
    mPage->setWebChannel(mChannel, QWebEngineScript::MainWorld);

    // Only the end of the load asked for last ends it: the end of one it
    // replaced (which reports when the engine gets to it) leaves it alone.
    connect(mPage, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && info.url() == mPageAsked) {
            finishLoad(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        }
    });
    connect(mPage, &WebPage::navigationRequested, this,
            [this](const QUrl& url) { handOver(url.toString(QUrl::FullyEncoded).toStdString()); });
    connect(mPage, &WebPage::unreadableLinkFollowed, this,
            [this](const QString& written) { handOver(written.toStdString()); });
    runOnEachPage(kUnreadableLinksScriptName,
                  QString::fromLatin1(kUnreadableLinksScript).arg(QLatin1String(WebPage::kUnreadableLinkMark)));
}

void QtWebView::handOver(std::string address) {
    mLoop.post([this, alive = std::weak_ptr<int>(mAlive), address = std::move(address)]() {
        if (!alive.expired() && mNavigationHandler) {
            mNavigationHandler(address);
        }
    });
}

QtWebView::~QtWebView() {
    mProfile.pages().removeView(mToken);
}

QWidget* QtWebView::widget() const {
    return mView.get();
}

void QtWebView::setScriptingEngine(ScriptingEngineExports* exports) {
    mBridge->setReceiver(exports);
}

void QtWebView::setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The page paints this before its first frame, and the widget around it
    // too, so a dark theme never flashes Chromium's white.
    const QColor color(red, green, blue);
    mPage->setBackgroundColor(color);
    QPalette palette = mView->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    mView->setPalette(palette);
    mView->setAutoFillBackground(true);
}

void QtWebView::runOnEachPage(const char* name, const QString& script) {
    const QString scriptName = QString::fromLatin1(name);
    for (const QWebEngineScript& earlier : mPage->scripts().find(scriptName)) {
        mPage->scripts().remove(earlier);
    }
    QWebEngineScript added;
    added.setName(scriptName);
    added.setSourceCode(script);
    added.setInjectionPoint(QWebEngineScript::DocumentCreation);
    added.setWorldId(QWebEngineScript::ApplicationWorld);
    added.setRunsOnSubFrames(false);
    mPage->scripts().insert(added);
}

void QtWebView::setScrollBarColors(std::uint32_t track, std::uint32_t thumb) {
    const QString script = QString::fromLatin1(kScrollBarsScript).arg(cssColor(track), cssColor(thumb));
    runOnEachPage(kScrollBarsScriptName, script);
    mPage->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void QtWebView::hideContentOfEachPage() {
    if (mPage->scripts().find(QString::fromLatin1(kHideContentScriptName)).isEmpty()) {
        runOnEachPage(kHideContentScriptName, QString::fromLatin1(kHideContentScript));
    }
}

void QtWebView::showContent() {
    // The engine runs the scripts of a frame in the order they are asked
    // for, in whichever world.
    mPage->runJavaScript(QString::fromLatin1(kShowContentScript), QWebEngineScript::ApplicationWorld);
}

void QtWebView::showContentAfter(ContentCheck check) {
    mContentCheck = std::move(check);
    mContentBound.showAfter(mContentCheck.wait);
}

void QtWebView::askContent(const ContentBound::Round& round, std::function<void(ContentBound::Answer)> answered) {
    // The engine runs the scripts of a frame in the order they are asked
    // for. The check and the fallback run apart, so that one that does not
    // parse takes nothing else with it.
    const QString page = QString::fromStdString(script::literal(round.page));
    mPage->runJavaScript(QString::fromLatin1(kContentMeansScript).arg(QLatin1String(kShowContentScript)),
                         QWebEngineScript::ApplicationWorld);
    mPage->runJavaScript(QStringLiteral("window.contentFallback = (%1\n);").arg(QString::fromStdString(mContentCheck.fallback)),
                         QWebEngineScript::ApplicationWorld);
    if (round.check) {
        mPage->runJavaScript(
            QString::fromLatin1(kStartCheckScript).arg(page, QString::fromStdString(mContentCheck.script)),
            QWebEngineScript::ApplicationWorld);
    }
    mPage->runJavaScript(
        QString::fromLatin1(kContentAnswerScript).arg(page, round.fallBack ? QStringLiteral("true") : QStringLiteral("false")),
        QWebEngineScript::ApplicationWorld,
        [&loop = mLoop, alive = std::weak_ptr<int>(mAlive), answered = std::move(answered)](const QVariant& value) {
            const QString where = value.toString();
            const ContentBound::Answer answer = where == QLatin1String("shown")    ? ContentBound::Answer::Shown
                                                : where == QLatin1String("hidden") ? ContentBound::Answer::Hidden
                                                                                   : ContentBound::Answer::Elsewhere;
            loop.post([alive, answered, answer]() {
                if (!alive.expired()) {
                    answered(answer);
                }
            });
        });
}

void QtWebView::loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) {
    if (mLoadDone) {
        // The page still loading is replaced: its caller learns it failed.
        mLoop.post([alive = std::weak_ptr<int>(mAlive), superseded = std::move(mLoadDone)]() {
            if (!alive.expired()) {
                superseded(false);
            }
        });
    }
    mLoadDone = std::move(done);
    const QUrl url = mProfile.pages().setPage(mToken, QByteArray::fromStdString(html), std::move(baseFolder));
    mPageAsked = url;
    mContentBound.pageAsked(url.toString(QUrl::FullyEncoded).toStdString());
    mPage->expectLoad(url);
    mPage->load(url);
}

void QtWebView::finishLoad(bool ok) {
    if (!mLoadDone) {
        return;
    }
    mLoop.post([alive = std::weak_ptr<int>(mAlive), done = std::move(mLoadDone), ok]() {
        if (!alive.expired()) {
            done(ok);
        }
    });
    mLoadDone = nullptr;
}

void QtWebView::runScript(std::string script, ScriptDone done) {
    // The engine answers scripts in the order they were sent, so the check's
    // answer is in before the script's own.
    auto parsed = std::make_shared<bool>(true);
    mPage->runJavaScript(
        syntaxCheckScript(script), QWebEngineScript::ApplicationWorld,
        [parsed](const QVariant& value) { *parsed = !(value.typeId() == QMetaType::Bool && !value.toBool()); });
    mPage->runJavaScript(wrapScript(script), QWebEngineScript::MainWorld,
                         [&loop = mLoop, alive = std::weak_ptr<int>(mAlive), parsed,
                          done = std::move(done)](const QVariant& value) {
                             ScriptResult result = toResult(value);
                             if (!*parsed) {
                                 result = ScriptResult{false, "", "SyntaxError: the script does not parse"};
                             }
                             if (!result.ok) {
                                 log::write("JS Error: " + result.error);
                             }
                             loop.post([alive, done, result = std::move(result)]() {
                                 if (!alive.expired() && done) {
                                     done(result);
                                 }
                             });
                         });
}

} // namespace vellumry::platform
