#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;

namespace vellumry::services {
class Scripture;
}

namespace vellumry::navigation {

// A row of the slide menu: reports a click on it.
class SlideMenuRow : public QWidget {
    Q_OBJECT
public:
    explicit SlideMenuRow(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The title row at the top of the menu: one picture.
class SlideMenuTitleTableViewCell final : public SlideMenuRow {
    Q_OBJECT
public:
    explicit SlideMenuTitleTableViewCell(QWidget* parent = nullptr);
    QLabel* slideTitleImage() const { return mSlideTitleImage; }

private:
    QLabel* mSlideTitleImage;
};

// An entry row: icon and title. Writing the title redraws the row from both;
// writing the icon alone only stores it.
class SlideMenuTableViewCell final : public SlideMenuRow {
    Q_OBJECT
public:
    SlideMenuTableViewCell(services::Scripture& scripture, QWidget* parent = nullptr);

    const std::optional<QString>& labelText() const { return mLabelText; }
    void setLabelText(std::optional<QString> text);
    const std::optional<QImage>& icon() const { return mIcon; }
    void setIcon(std::optional<QImage> icon) { mIcon = std::move(icon); }

    QLabel* slideCellLabel() const { return mSlideCellLabel; }
    QLabel* slideCellImage() const { return mSlideCellImage; }
    // The colour the icon is painted in.
    QColor iconTint() const { return mIconTint; }

    void updateCell();

private:
    services::Scripture& mScripture;
    std::optional<QString> mLabelText;
    std::optional<QImage> mIcon;
    QLabel* mSlideCellLabel;
    QLabel* mSlideCellImage;
    QColor mIconTint;
};

// The separator row at the end of each section: a thin bar.
class SlideMenuSeparatorTableViewCell final : public SlideMenuRow {
    Q_OBJECT
public:
    explicit SlideMenuSeparatorTableViewCell(QWidget* parent = nullptr);
    QWidget* separatorBar() const { return mSeparatorBar; }

private:
    QWidget* mSeparatorBar;
};

} // namespace vellumry::navigation
