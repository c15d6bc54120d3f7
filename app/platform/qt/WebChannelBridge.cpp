#include "app/platform/qt/WebChannelBridge.h"

#include "app/platform/ScriptingEngineExports.h"

namespace vellumry::platform {

WebChannelBridge::WebChannelBridge(QObject* parent) : QObject(parent) {}

void WebChannelBridge::addVersePositionYTopYBottom(const QString& id, const QString& top, const QString& bottom) {
    if (mReceiver != nullptr) {
        mReceiver->addVersePositionYTopYBottom(id.toStdString(), top.toStdString(), bottom.toStdString());
    }
}

void WebChannelBridge::addSectionHeadingPositionYTopYBottom(const QString& id, const QString& top,
                                                            const QString& bottom) {
    if (mReceiver != nullptr) {
        mReceiver->addSectionHeadingPositionYTopYBottom(id.toStdString(), top.toStdString(), bottom.toStdString());
    }
}

void WebChannelBridge::finishedUpdatingVersePositions() {
    if (mReceiver != nullptr) {
        mReceiver->finishedUpdatingVersePositions();
    }
}

void WebChannelBridge::returnElementBottom(const QString& bottom) {
    if (mReceiver != nullptr) {
        mReceiver->returnElementBottom(bottom.toStdString());
    }
}

void WebChannelBridge::addSelectedText(const QString& id) {
    if (mReceiver != nullptr) {
        mReceiver->addSelectedText(id.toStdString());
    }
}

void WebChannelBridge::removeSelectedText(const QString& id) {
    if (mReceiver != nullptr) {
        mReceiver->removeSelectedText(id.toStdString());
    }
}

} // namespace vellumry::platform
