#pragma once

#include <QObject>

namespace vellumry::settings {

// Watches a widget and everything inside it (also what is added later, such
// as a web view's page widget) for a tap made with three fingers at once: a
// touch that had exactly three points down at its fullest. Watched events go
// on to their widget.
class ThreeFingerTap final : public QObject {
    Q_OBJECT
public:
    explicit ThreeFingerTap(QObject* parent = nullptr) : QObject(parent) {}

    // Also lets the widgets receive touches.
    void watch(QWidget& widget);

signals:
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qsizetype mMostPoints = 0;
};

} // namespace vellumry::settings
