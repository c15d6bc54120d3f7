#include "app/platform/qt/PageProfile.h"

#include "app/platform/qt/BridgeScript.h"
#include "app/platform/qt/ExternalRequestBlocker.h"
#include "app/platform/qt/PageSchemeHandler.h"
#include "platform/qt/ProfileScripts.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QtGlobal>

namespace vellumry::platform {

void PageProfile::prepareEngine() {
    PageSchemeHandler::registerScheme();
    // The engine reads its switches from this variable; the caller's own
    // stay. Without this one, every view waits for a page process to start.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site")) {
        flags.append(flags.isEmpty() ? "" : " ").append("--process-per-site");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

PageProfile::PageProfile() : mProfile(std::make_unique<QWebEngineProfile>()) {
    mPages = new PageSchemeHandler(mProfile.get());
    mProfile->installUrlSchemeHandler(PageSchemeHandler::kScheme, mPages);
    mProfile->setUrlRequestInterceptor(new ExternalRequestBlocker(mProfile.get()));

    // The bridge script goes into every page of the profile. Held by each
    // page instead, pages sharing a page process would each get it once per
    // page in that process.
    QWebEngineScript bridge;
    bridge.setName(QStringLiteral("vellumry-bridge"));
    bridge.setSourceCode(bridgeScriptSource(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(false);
    mProfile->scripts()->insert(bridge);

    // A link out of the page takes the reader's click only on its words. In
    // a world of its own, so that no script of a page can undo it, and
    // before any of the page's own.
    QWebEngineScript outsideLinkClicks;
    outsideLinkClicks.setName(QStringLiteral("vellumry-outside-link-clicks"));
    outsideLinkClicks.setSourceCode(QString::fromUtf8(profile_scripts::kOutsideLinkClicks.data(),
                                                      static_cast<qsizetype>(profile_scripts::kOutsideLinkClicks.size())));
    outsideLinkClicks.setInjectionPoint(QWebEngineScript::DocumentCreation);
    outsideLinkClicks.setWorldId(QWebEngineScript::ApplicationWorld);
    outsideLinkClicks.setRunsOnSubFrames(true);
    mProfile->scripts()->insert(outsideLinkClicks);
}

PageProfile::~PageProfile() = default;

} // namespace vellumry::platform
