#include "app/platform/qt/WebChannelBridge.h"

#include "app/platform/ScriptingEngineExports.h"
#include "common/utils/Log.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace vellumry::platform {

namespace {

// The ids of a page's sections ("3", "3-5a", "12=b_2", "s1") and of its
// other elements are short texts of one line.
constexpr qsizetype kLongestId = 256;

bool isElementId(const QString& id) {
    return !id.isEmpty() && id.size() <= kLongestId &&
           std::none_of(id.begin(), id.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isPosition(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

void refuse(const char* member) {
    log::write(std::string("Bridge call refused, its arguments are not what the page reports: ") + member);
}

} // namespace

WebChannelBridge::WebChannelBridge(QObject* parent) : QObject(parent) {}

bool WebChannelBridge::event(QEvent* event) {
    // deleteLater is a public member of every published object: a page that
    // asked for it would leave the view with a dangling bridge. The view
    // deletes its bridge itself.
    if (event->type() == QEvent::DeferredDelete) {
        log::write("Bridge call refused: deleteLater");
        return true;
    }
    return QObject::event(event);
}

void WebChannelBridge::addVersePositionYTopYBottom(const QString& id, const QString& top, const QString& bottom) {
    if (!isElementId(id) || !isPosition(top) || !isPosition(bottom)) {
        refuse("addVersePositionYTopYBottom");
    } else if (mReceiver != nullptr) {
        mReceiver->addVersePositionYTopYBottom(id.toStdString(), top.toStdString(), bottom.toStdString());
    }
}

void WebChannelBridge::addSectionHeadingPositionYTopYBottom(const QString& id, const QString& top,
                                                            const QString& bottom) {
    if (!isElementId(id) || !isPosition(top) || !isPosition(bottom)) {
        refuse("addSectionHeadingPositionYTopYBottom");
    } else if (mReceiver != nullptr) {
        mReceiver->addSectionHeadingPositionYTopYBottom(id.toStdString(), top.toStdString(), bottom.toStdString());
    }
}

void WebChannelBridge::finishedUpdatingVersePositions() {
    if (mReceiver != nullptr) {
        mReceiver->finishedUpdatingVersePositions();
    }
}

void WebChannelBridge::returnElementBottom(const QString& bottom) {
    if (!isPosition(bottom)) {
        refuse("returnElementBottom");
    } else if (mReceiver != nullptr) {
        mReceiver->returnElementBottom(bottom.toStdString());
    }
}

void WebChannelBridge::addSelectedText(const QString& id) {
    if (!isElementId(id)) {
        refuse("addSelectedText");
    } else if (mReceiver != nullptr) {
        mReceiver->addSelectedText(id.toStdString());
    }
}

void WebChannelBridge::removeSelectedText(const QString& id) {
    if (!isElementId(id)) {
        refuse("removeSelectedText");
    } else if (mReceiver != nullptr) {
        mReceiver->removeSelectedText(id.toStdString());
    }
}

} // namespace vellumry::platform
