#pragma once

#include "app/screens/layouts/CommonLayoutViewController.h"

namespace vellumry::layouts {

// The single-pane tab: one row, the collection the single pane will show,
// which is the collection shown now until the reader picks another.
class SinglePaneLayoutViewController final : public CommonLayoutViewController {
    Q_OBJECT
public:
    explicit SinglePaneLayoutViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~SinglePaneLayoutViewController() override = default;
    Q_DISABLE_COPY_MOVE(SinglePaneLayoutViewController)

    LayoutOptionTable* optionTable() const override { return mSinglePaneTable; }
    std::string headerTitle() const override;
    std::string_view cellIdentifier() const override;
    PaneEntry paneEntry(int row) const override;

protected:
    void viewDidLoad() override;
    // Marks the single-pane layout as the one on display.
    void willAppear() override;

private:
    LayoutOptionTable* mSinglePaneTable = nullptr;
};

} // namespace vellumry::layouts
