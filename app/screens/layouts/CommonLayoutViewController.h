#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/layouts/LayoutOptionTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::screens {
class Navigator;
}

namespace vellumry::layouts {

// What a pane row shows: the id of its book collection (empty for none) and
// the text of the row (the collection's name, or "----------").
struct PaneEntry {
    std::string id;
    std::string name;

    bool operator==(const PaneEntry&) const = default;
};

// The base of the layout selection screens: a table whose rows are the
// panes of one layout, each naming the book collection its pane will show.
// A tap on a row opens the list of the edition's collections next to it; a
// pick changes the row, and the first two rows never name the same
// collection, nor does the third repeat either of them. The picks stay here
// until the configuration screen reads them on OK.
class CommonLayoutViewController : public screens::CommonViewController, public LayoutTableDataSource {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;
    // The row text of no collection, and the id the list hands back for it.
    static constexpr std::string_view kNoCollectionName = "----------";
    static constexpr std::string_view kNoCollectionId = "-";

    explicit CommonLayoutViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~CommonLayoutViewController() override;
    Q_DISABLE_COPY_MOVE(CommonLayoutViewController)

    // Builds the screen once: the picks start empty (each row shows the
    // stored or default choice of its pane) and the table fills.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return mViewLoaded; }

    // One entry per pane: "" not picked here, "-" no collection, else an id.
    const std::vector<std::string>& selections() const { return mSelections; }

    // --- What each layout screen answers ---
    virtual int numberOfPanes() const { return 1; }
    virtual LayoutOptionTable* optionTable() const = 0;
    virtual std::string headerTitle() const = 0;
    virtual std::string_view cellIdentifier() const = 0;
    // The entry of `selections` when the reader picked one, else the stored
    // choice for that pane or a default.
    virtual PaneEntry paneEntry(int row) const = 0;

    // The list's pick for a row (also "-" for no collection).
    void selectBookCollection(int row, const std::string& bcId);
    // When the pick equals the collection the other of the first two rows
    // shows, the collection that row takes instead: the second collection
    // when the pick is the first, else the first. None otherwise, and none
    // when the edition has no other collection to offer.
    std::optional<std::string> duplicateReplacement(std::string_view bcId, std::string_view otherBcId) const;
    // Closes the list this screen presented, if it still shows.
    void didDismissPresentedView();

    // LayoutTableDataSource
    int numberOfRows() const override { return numberOfPanes(); }
    QString titleForHeader() const override;
    std::unique_ptr<CommonLayoutTableViewCell> cellForRow(int row) override;
    int heightForRow(int /*row*/) const override { return kRowHeight; }
    void willDisplayHeader(QLabel& header) override;
    // Opens the book-collection list anchored at the row.
    void didSelectRow(int row) override;

protected:
    void willAppear() override;
    // Each screen connects its table here, after the base.
    virtual void viewDidLoad();

    // --- Helpers of the screens' pane entries ---
    // The id's collection and its name; an id of no collection gives none.
    std::optional<PaneEntry> collectionEntry(std::string_view id) const;
    // The collection at that position of the edition's; none past the end.
    std::optional<PaneEntry> editionCollection(std::size_t position) const;
    // The pick of the row when there is one, else the stored id when it
    // names a collection, else the edition's collection at that position,
    // else no collection.
    PaneEntry pickedStoredOrDefault(int row, std::string_view stored, std::size_t defaultPosition) const;
    // The entry of `selections` for the row; "" past its end.
    std::string selection(int row) const;
    static PaneEntry noCollection() { return {{}, std::string(kNoCollectionName)}; }
    // The navigator of the window, found through the screens this one
    // stands in.
    screens::Navigator* shownBy() const;
    // Paints the screen and its table in the layout tabs' colour.
    void colourTable(QWidget& table);

private:
    void setSelection(int row, std::string bcId);
    void keepThirdRowApart();

    std::vector<std::string> mSelections;
    bool mViewLoaded = false;
};

} // namespace vellumry::layouts
