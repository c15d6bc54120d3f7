/*
 * Lays out the slide menu as a scrolling column of row widgets beside an empty area, and passes
 * what the reader does to the delegate. The constructor fixes the rows from mSections and creates
 * one widget for each; reloadTable then fills them with colours, pictures and texts and can be run
 * again later. mCells mirrors mSections, so the same section and row pair finds both a widget and
 * its data. A row's click goes through didSelectRow, while a click on the empty area or Escape
 * goes through requestClose; both do nothing while no delegate is set.
 */
#include "app/screens/navigation/SlideMenuViewController.h"

#include "app/icons/BuiltInImages.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/navigation/SlideMenuCells.h"
#include "app/screens/navigation/SlideMenuDelegate.h"
#include "app/services/EditionServices.h"
#include "app/services/ImageHelpers.h"
#include "app/services/Scripture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <filesystem>

namespace vellumry::navigation {

namespace {

// The column of rows; the rest of the window stays the empty area.
constexpr int kTableWidth = 300;
constexpr int kDimmingAlpha = 153; // 0.6 of 255

// Icons are drawn larger than the row shows them, so that scaling them down
// keeps them sharp.
constexpr QSize kEntryIconSize{48, 48};
constexpr QSize kTitlePictureSize{112, 112};

// The picture of that name: the edition's own PNG file where it has one,
// else the application's own drawing; none when neither has it.
std::optional<QImage> bundleImage(const std::string& assetsFolder, const std::string& name, QSize size) {
    // Without this test an empty name would be looked up in the folder as ".png".
    if (name.empty()) {
        return std::nullopt;
    }
    if (std::optional<QImage> image = services::imageInFolder(assetsFolder, name + ".png")) {
        return image;
    }
    return icons::builtInImage(QString::fromStdString(name), size);
}

} // namespace

SlideMenuViewController::SlideMenuViewController(services::Scripture& scripture, const services::Contents* contents,
                                                 QWidget* parent)
    : QWidget(parent), mScripture(scripture), mSections(buildMenuSections(readSlideMenuConditions(scripture, contents),
                                                                          [this] {
                                                                              // mDelegate is still null while this runs, so the
                                                                              // test passes here without reaching
                                                                              // hasSettingsToShow. The null check also has to come
                                                                              // first, since the right-hand side calls through the
                                                                              // pointer.
                                                                              return mDelegate == nullptr ||
                                                                                     mDelegate->hasSettingsToShow();
                                                                          })),
      mTable(new QScrollArea(this)), mEmptySpace(new QWidget(this)) {
    screens::setBackgroundColor(*this, QColor(0, 0, 0, kDimmingAlpha));
    // The menu must be able to take keyboard focus, or keyPressEvent would not get Escape.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mTable->setFixedWidth(kTableWidth);
    mTable->setFrameShape(QFrame::NoFrame);
    mTable->setWidgetResizable(true);
    mTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(mTable);
    // The table's width is fixed, so the stretch factor gives the remaining width to the empty
    // area: in a window 1000 wide that is 700.
    layout->addWidget(mEmptySpace, 1);
    // The empty area is a plain QWidget without a click signal, so its mouse events are caught in
    // eventFilter.
    mEmptySpace->installEventFilter(this);

    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int section = 0; section < mSections.numberOfSections(); ++section) {
        // The reference stays valid through the inner loop because mCells grows again only at the
        // next section. Adding to mCells inside that loop could move the vectors and leave it
        // dangling.
        std::vector<SlideMenuRow*>& cells = mCells.emplace_back();
        for (int row = 0; row < mSections.rowsInSection.at(static_cast<std::size_t>(section)); ++row) {
            // The cell is created without a parent; adding it to the column below makes it a child
            // of the rows widget, which then deletes it. mCells holds plain pointers and owns
            // nothing.
            SlideMenuRow* cell = makeCell(section, row);
            cell->setFixedHeight(static_cast<int>(mSections.rowHeight(section, row)));
            // Section and row are captured by value. They keep pointing at the right action id
            // because mSections is not rebuilt after construction.
            connect(cell, &SlideMenuRow::clicked, this, [this, section, row] { didSelectRow(section, row); });
            column->addWidget(cell);
            cells.push_back(cell);
        }
    }
    column->addStretch(1);
    // The scroll area takes ownership of the rows widget here. This has to come before
    // reloadTable, which colours the table's widget and would skip it if none were set.
    mTable->setWidget(rows);
    reloadTable();
}

SlideMenuViewController::~SlideMenuViewController() = default;

SlideMenuRow* SlideMenuViewController::makeCell(int section, int row) {
    // The separator is recognised by being the last row of its section, whatever the section
    // holds. It cannot clash with the title row, since the main section has at least two rows.
    if (mSections.isSeparatorRow(section, row)) {
        return new SlideMenuSeparatorTableViewCell;
    }
    if (mSections.isTitleRow(section, row)) {
        return new SlideMenuTitleTableViewCell;
    }
    return new SlideMenuTableViewCell(mScripture);
}

SlideMenuRow* SlideMenuViewController::cell(int section, int row) const {
    // Indexes are checked here so that a position outside the table gives nullptr instead of
    // reading past the vectors.
    if (section < 0 || section >= static_cast<int>(mCells.size()) || row < 0 ||
        row >= static_cast<int>(mCells[static_cast<std::size_t>(section)].size())) {
        return nullptr;
    }
    return mCells[static_cast<std::size_t>(section)][static_cast<std::size_t>(row)];
}

void SlideMenuViewController::reloadTable() {
    services::EditionServices* services = mScripture.services();
    // Without an opened edition the rows are still drawn: white background, light theme bars, and
    // the string ids themselves as labels.
    const QColor background = services != nullptr ? services->colors().viewerBackgroundColor() : QColor(Qt::white);
    const bool dark = services != nullptr && services->colors().themes().isDarkTheme();
    screens::setBackgroundColor(*mTable->viewport(), background);
    if (mTable->widget() != nullptr) {
        screens::setBackgroundColor(*mTable->widget(), background);
    }
    const int lastSection = mSections.numberOfSections() - 1;
    for (int section = 0; section <= lastSection; ++section) {
        for (int row = 0; row < mSections.rowsInSection.at(static_cast<std::size_t>(section)); ++row) {
            SlideMenuRow* rowCell = cell(section, row);
            // The widget's class decides how the row is drawn. Separators have to stay out of the
            // entry branch, because they have no element in entryImageIds or entryStringIds and
            // at() would throw for their row.
            if (auto* separator = dynamic_cast<SlideMenuSeparatorTableViewCell*>(rowCell)) {
                screens::setBackgroundColor(*separator, background);
                // The last section's separator shows no bar.
                const QColor bar = section == lastSection ? background : (dark ? QColor(Qt::white) : QColor(Qt::lightGray));
                screens::setBackgroundColor(*separator->separatorBar(), bar);
            } else if (auto* title = dynamic_cast<SlideMenuTitleTableViewCell*>(rowCell)) {
                // The title picture is looked up under a fixed name, not under the title row's own
                // entry in entryImageIds. When no picture is found, the label keeps what it had.
                if (std::optional<QImage> image =
                        bundleImage(mScripture.assetsFolder(), "SlideMenuIcon", kTitlePictureSize)) {
                    title->slideTitleImage()->setPixmap(QPixmap::fromImage(*image));
                }
                screens::setBackgroundColor(*title, background);
            } else if (auto* entry = dynamic_cast<SlideMenuTableViewCell*>(rowCell)) {
                // The icon first: the title's write draws the row from both.
                entry->setIcon(bundleImage(
                    mScripture.assetsFolder(),
                    mSections.entryImageIds.at(static_cast<std::size_t>(section)).at(static_cast<std::size_t>(row)),
                    kEntryIconSize));
                const std::string& id = mSections.entryStringIds.at(static_cast<std::size_t>(section)).at(static_cast<std::size_t>(row));
                entry->setLabelText(services != nullptr ? QString::fromStdString(services->texts().localizedString(id))
                                                        : QString::fromStdString(id));
            }
        }
    }
}

void SlideMenuViewController::didSelectRow(int section, int row) {
    // The range is checked first because actionId uses at(), which throws outside the lists. Title
    // and separator rows pass the check and report their empty id, so the delegate has to expect
    // "".
    if (mDelegate != nullptr && section >= 0 && section < mSections.numberOfSections() && row >= 0 &&
        row < mSections.rowsInSection.at(static_cast<std::size_t>(section))) {
        mDelegate->slideMenuItemSelected(mSections.actionId(section, row));
    }
}

void SlideMenuViewController::requestClose() {
    if (mDelegate != nullptr) {
        mDelegate->closeSlideMenu();
    }
}

bool SlideMenuViewController::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, as the event is a QMouseEvent only for mouse types.
    // Returning true ends the handling of the release; other events on the empty area, including
    // other buttons, take the normal path.
    if (watched == mEmptySpace && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        requestClose();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SlideMenuViewController::keyPressEvent(QKeyEvent* event) {
    // Escape stands in for the swipe that puts the menu away.
    if (event->key() == Qt::Key_Escape) {
        requestClose();
        return;
    }
    // Keys other than Escape go to the base class, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(event);
}

} // namespace vellumry::navigation
