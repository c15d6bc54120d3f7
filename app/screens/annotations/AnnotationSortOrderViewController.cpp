/*
 * Offers the sort orders that suit one kind of annotation as a column of buttons and turns a click
 * into a stored order and an unwind. The kind must be set before the screen appears, because the
 * rows are built then and the preferred height is worked out from their number.
 */
#include "app/screens/annotations/AnnotationSortOrderViewController.h"

#include "app/model/Constants.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace vellumry::annotations {

namespace {

struct SortRow {
    std::string_view textId;
    std::string_view sortOrder;
};

// The position in this table is the row's number, which rowSelected() maps back to an order by
// itself, so the two must change together. Colour stands last so that a shorter count leaves it
// out.
constexpr std::array kRows{SortRow{"Annotation_Sort_Order_Reference", model::Constants::sortOrderBook},
                           SortRow{"Annotation_Sort_Order_Date", model::Constants::sortOrderDateModified},
                           SortRow{"Annotation_Sort_Order_Color", model::Constants::sortOrderColor}};

// How many entries of kRows to show, counted from the first: a note gets 2, reference and date. An
// unknown kind gets 0 and so an empty menu. More than 3 would make kRows.at() throw.
std::size_t rowCount(std::string_view annotationType) {
    using model::Constants;
    if (annotationType == Constants::annotationTypeHighlight) {
        return 3;
    }
    if (annotationType == Constants::annotationTypeNote || annotationType == Constants::annotationTypeBookmark) {
        return 2;
    }
    return 0;
}

} // namespace

AnnotationSortOrderViewController::AnnotationSortOrderViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent), mSortOrder(model::Constants::sortOrderDateModified) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

AnnotationSortOrderViewController::~AnnotationSortOrderViewController() = default;

// Can be called again: deleting a button also takes it out of the layout, so old rows do not pile
// up. Without the edition's services the rows have no text but still work.
void AnnotationSortOrderViewController::setAnnotationType(const std::string& annotationType) {
    for (QPushButton* row : mRows) {
        delete row;
    }
    mRows.clear();
    services::EditionServices* services = scripture().services();
    const std::optional<QFont> font = screens::menuFont(scripture(), kMenuFontSize);
    for (std::size_t index = 0; index < rowCount(annotationType); ++index) {
        const std::string text = services != nullptr ? services->texts().localizedString(kRows.at(index).textId) : "";
        auto* row = new QPushButton(QString::fromStdString(text), this);
        row->setFlat(true);
        row->setFixedHeight(kRowHeight);
        if (font) {
            row->setFont(*font);
        }
        const int position = static_cast<int>(index);
        connect(row, &QPushButton::clicked, this, [this, position] { rowSelected(position); });
        layout()->addWidget(row);
        mRows.push_back(row);
    }
}

void AnnotationSortOrderViewController::willAppear() {
    screens::CommonViewController::willAppear();
    // Three rows ask for 3 * 44 = 132 and two for 88; the limit of 140 would first matter with a
    // fourth row.
    setPreferredContentSize(QSize(200, std::min<int>(140, kRowHeight * static_cast<int>(mRows.size()))));
}

void AnnotationSortOrderViewController::rowSelected(int row) {
    // The order is stored before the segue starts, so that it is in place when the unwind action
    // runs.
    mSortOrder = row == 0 ? model::Constants::sortOrderBook
                          : row == 2 ? model::Constants::sortOrderColor : model::Constants::sortOrderDateModified;
    if (screens::Navigator* shown = navigator()) {
        // The list reloads in the unwind action; what stood above it goes.
        shown->performSegue(screens::UnwindSegueIds::unwindSortOrder, *this);
    }
}

} // namespace vellumry::annotations
