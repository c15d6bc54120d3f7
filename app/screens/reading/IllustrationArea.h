#pragma once

#include <QWidget>

#include <functional>

namespace vellumry::reading {

// The picture-book page's illustration area above the text. It asks the
// page's layout for the height its picture wants and never more, but sets
// no floor: a picture taller than the page leaves the window free to be as
// small as the reader makes it, and the area then takes what there is.
class IllustrationArea final : public QWidget {
    Q_OBJECT
public:
    explicit IllustrationArea(QWidget* parent);

    void setWantedHeight(int height);
    int wantedHeight() const { return mWantedHeight; }
    // Runs after every change of the area's size, once the layout gave it.
    void setResized(std::function<void()> resized) { mResized = std::move(resized); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int mWantedHeight = 0;
    std::function<void()> mResized;
};

} // namespace vellumry::reading
