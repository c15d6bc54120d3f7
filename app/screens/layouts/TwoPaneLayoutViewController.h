#pragma once

#include "app/screens/layouts/CommonLayoutViewController.h"

namespace vellumry::layouts {

// The two-pane tab: the collections of the first and the second pane,
// numbered 1 and 2; each shows the last confirmed choice (or the edition's
// first and second collection) until the reader picks another.
class TwoPaneLayoutViewController final : public CommonLayoutViewController {
    Q_OBJECT
public:
    explicit TwoPaneLayoutViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~TwoPaneLayoutViewController() override = default;
    Q_DISABLE_COPY_MOVE(TwoPaneLayoutViewController)

    int numberOfPanes() const override { return 2; }
    LayoutOptionTable* optionTable() const override { return mBcOptionTable; }
    std::string headerTitle() const override;
    std::string_view cellIdentifier() const override;
    PaneEntry paneEntry(int row) const override;

protected:
    void viewDidLoad() override;
    // Marks the two-pane layout as the one on display.
    void willAppear() override;

private:
    LayoutOptionTable* mBcOptionTable = nullptr;
};

} // namespace vellumry::layouts
