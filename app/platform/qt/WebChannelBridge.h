#pragma once

#include <QObject>
#include <QString>

namespace vellumry::platform {

class ScriptingEngineExports;

// The object published to the page over Qt WebChannel. Only the page's bridge
// script reaches it (the script keeps the channel to itself), but Qt
// WebChannel cannot tell who called, so every member checks its arguments:
// ids must be short texts of one line and positions finite numbers, else the
// call is refused with a log line. A call that passes goes on, as texts, to
// the receiver when one is set. The object cannot be deleted through the
// channel.
class WebChannelBridge final : public QObject {
    Q_OBJECT
public:
    explicit WebChannelBridge(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WebChannelBridge)

    void setReceiver(ScriptingEngineExports* receiver) { mReceiver = receiver; }

    Q_INVOKABLE void addVersePositionYTopYBottom(const QString& id, const QString& top, const QString& bottom);
    Q_INVOKABLE void addSectionHeadingPositionYTopYBottom(const QString& id, const QString& top, const QString& bottom);
    Q_INVOKABLE void finishedUpdatingVersePositions();
    Q_INVOKABLE void returnElementBottom(const QString& bottom);
    Q_INVOKABLE void addSelectedText(const QString& id);
    Q_INVOKABLE void removeSelectedText(const QString& id);

protected:
    bool event(QEvent* event) override;

private:
    ScriptingEngineExports* mReceiver = nullptr;
};

} // namespace vellumry::platform
