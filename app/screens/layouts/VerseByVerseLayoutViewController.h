#pragma once

#include "app/screens/layouts/CommonLayoutViewController.h"

namespace vellumry::layouts {

// The verse-by-verse tab: up to three collections whose verses the page
// interleaves, numbered 1 to 3. The first two show the last confirmed
// choice (or the edition's first and second collection); the third may be
// no collection ("----------"), as it is until one is chosen. An edition of
// fewer than three collections shows as many rows as it has.
class VerseByVerseLayoutViewController final : public CommonLayoutViewController {
    Q_OBJECT
public:
    explicit VerseByVerseLayoutViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~VerseByVerseLayoutViewController() override = default;
    Q_DISABLE_COPY_MOVE(VerseByVerseLayoutViewController)

    int numberOfPanes() const override { return 3; }
    int numberOfRows() const override;
    LayoutOptionTable* optionTable() const override { return mBcOptionTable; }
    std::string headerTitle() const override;
    std::string_view cellIdentifier() const override;
    PaneEntry paneEntry(int row) const override;

protected:
    void viewDidLoad() override;
    // Marks the verse-by-verse layout as the one on display.
    void willAppear() override;

private:
    LayoutOptionTable* mBcOptionTable = nullptr;
};

} // namespace vellumry::layouts
