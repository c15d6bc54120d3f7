#pragma once

#include "app/screens/annotations/ReadingScreenLink.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/search/SpecialCharactersFlowLayout.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vellumry::search {

class SearchInfo;
class SpecialCharacterCell;

// Where the reader prepares a search: the text, whole-word and accent
// switches (each hidden when the edition says so), the range chooser, the
// special-character keyboard above the text, and the search button, which
// is enabled while there is text. The search button and Return open the
// results screen ("SearchResults"), handing the text and options over in
// the shared search record.
class SearchSelectViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    // The record is shared with the other search scenes.
    SearchSelectViewController(services::AppContext& context, std::shared_ptr<SearchInfo> searchInfo,
                               QWidget* parent = nullptr);
    ~SearchSelectViewController() override;
    Q_DISABLE_COPY_MOVE(SearchSelectViewController)

    void setScriptureController(screens::Screen* readingScreen) { mScriptureController.set(readingScreen); }

    QLineEdit* searchTextField() const { return mSearchTextField; }
    QPushButton* searchButton() const { return mSearchButton; }
    QPushButton* searchRangeButton() const { return mSearchRangeButton; }
    QLabel* searchRangeLabel() const { return mSearchRangeLabel; }
    QCheckBox* matchSwitch() const { return mMatchSwitch; }
    QCheckBox* matchAccentsSwitch() const { return mMatchAccentsSwitch; }
    QLabel* matchLabel() const { return mMatchLabel; }
    QLabel* matchAccentsLabel() const { return mMatchAccentsLabel; }
    QToolButton* hideKeyboardButton() const { return mHideKeyboardButton; }
    QWidget* specialCharactersView() const { return mSpecialCharactersView; }
    const std::vector<SpecialCharacterCell*>& specialCharacterCells() const { return mCells; }
    const SpecialCharactersFlowLayout& specialCharactersLayout() const { return mLayout; }

    void searchButtonPress();
    void searchBarSearchButtonClicked();
    void hideKeyboard();
    // The range chooser's pick: its name, shown on the range button, and
    // its group key ("", "OT", "NT"). The search itself uses neither.
    void setRangeButtonText(const std::string& text);
    const std::string& rangeButtonText() const { return mRangeButtonText; }
    void setSearchGroup(std::string groupKey) { mSearchGroup = std::move(groupKey); }
    const std::string& searchGroup() const { return mSearchGroup; }

    void prepare(screens::Segue& segue) override;

protected:
    void willAppear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadView();
    void buildSpecialCharacters();
    void textChanged();
    void keyboardShown(bool shown);

    std::shared_ptr<SearchInfo> mSearchInfoHolder;
    SearchInfo& mSearchInfo;
    annotations::ReadingScreenLink mScriptureController;
    std::string mRangeButtonText;
    std::string mSearchGroup;
    SpecialCharactersFlowLayout mLayout{{}};

    QLineEdit* mSearchTextField = nullptr;
    QPushButton* mSearchButton = nullptr;
    QPushButton* mSearchRangeButton = nullptr;
    QLabel* mSearchRangeLabel = nullptr;
    QLabel* mMatchLabel = nullptr;
    QLabel* mMatchAccentsLabel = nullptr;
    QCheckBox* mMatchSwitch = nullptr;
    QCheckBox* mMatchAccentsSwitch = nullptr;
    QToolButton* mHideKeyboardButton = nullptr;
    QWidget* mSpecialCharactersView = nullptr;
    std::vector<SpecialCharacterCell*> mCells;
};

} // namespace vellumry::search
