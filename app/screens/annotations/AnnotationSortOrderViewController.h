#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <string>
#include <vector>

class QPushButton;

namespace vellumry::annotations {

// The orders an annotation list can take, one row each: by reference, by
// date, and by colour for highlights only. A row returns its order to the
// list ("unwindSortOrder") and closes the screen; closing it otherwise
// returns nothing. Nothing is stored here.
class AnnotationSortOrderViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kMenuFontSize = 18;

    explicit AnnotationSortOrderViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~AnnotationSortOrderViewController() override;
    Q_DISABLE_COPY_MOVE(AnnotationSortOrderViewController)

    // Written by the list before the screen shows; the rows follow it.
    void setAnnotationType(const std::string& annotationType);
    // "date-modified" until a row is chosen.
    const std::string& sortOrder() const { return mSortOrder; }
    const std::vector<QPushButton*>& rows() const { return mRows; }

    void rowSelected(int row);

protected:
    void willAppear() override;

private:
    std::string mSortOrder;
    std::vector<QPushButton*> mRows;
};

} // namespace vellumry::annotations
