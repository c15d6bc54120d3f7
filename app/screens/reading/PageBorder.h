#pragma once

#include <QImage>

#include <array>
#include <string_view>
#include <utility>

class QLabel;
class QWidget;

namespace vellumry::reading {

class ScripturePageViewController;

// The chapter page's decorative border: eight pieces around the panes,
// sized from the edition's border set for the page's shape and recoloured
// for the theme.
class PageBorder final {
public:
    // The pieces' sizes in points, as last computed.
    struct BorderSizes {
        double bottomImageHeight = 0;
        double bottomLeftImageHeight = 0;
        double bottomLeftImageWidth = 0;
        double bottomRightImageHeight = 0;
        double bottomRightImageWidth = 0;
        double leftImageWidth = 0;
        double rightImageWidth = 0;
        double topImageHeight = 0;
        double topLeftHeight = 0;
        double topLeftWidth = 0;
        double topRightHeight = 0;
        double topRightWidth = 0;
    };

    // The page outlives its border.
    explicit PageBorder(ScripturePageViewController& page);

    // The frame of the pieces around `panes`, made a child of the page.
    QWidget* build(QWidget* panes);
    // The view of a piece by its key ("TL", "TP", "TR", "L", "R", "BL",
    // "BT", "BR"); none for another key or before the frame is built.
    QLabel* borderImageView(std::string_view key) const;
    const BorderSizes& borderSizes() const { return mBorderSizes; }
    // The chapter has a border and the reader shows borders.
    bool showsBorder();
    // The layout pass's step: shown and sized, or hidden.
    void layoutBorder();
    // Puts each piece's image in place and computes the sizes.
    void layoutBorderImages();
    // Puts the image of that place into the view; its height and width.
    std::pair<double, double> placeBorderImage(std::string_view key, bool portrait, QLabel& view);
    // The image in the current theme's colours, transparent pixels kept.
    QImage recolorBorderImage(const QImage& image) const;
    void applyBorderConstraints();
    void hideBorderImages();
    // The border's thickness on each side as the page shows it now.
    double leftImageWidthShown() const;
    double rightImageWidthShown() const;
    double topImageHeightShown() const;
    double bottomImageHeightShown() const;

private:
    void setBorderSizes(bool hidden);

    ScripturePageViewController& mPage;
    std::array<QLabel*, 8> mBorderViews{};
    BorderSizes mBorderSizes;
    bool mBorderShown = false;
};

} // namespace vellumry::reading
