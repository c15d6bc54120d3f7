/*
 * Builds the search form and passes what the reader entered to the next screen. The constructor
 * runs loadView, which makes and connects the controls first and then fills in the edition's
 * texts, defaults, colours and special-character keys. While the form is shown, signals and focus
 * events enable and disable the search and hide-keyboard buttons; nothing is written to the shared
 * record yet. That happens in prepare, when a segue to the results screen is being made ready. The
 * search button and Return both go through searchBarSearchButtonClicked, so the two cannot drift
 * apart.
 */
#include "app/screens/search/SearchSelectViewController.h"

#include "app/model/Constants.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/search/SearchInfo.h"
#include "app/screens/search/SearchRangeViewController.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SpecialCharacterCell.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vellumry::search {

using model::Constants;

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A switch with its label on one line.
QHBoxLayout* switchRow(QLabel* label, QCheckBox* toggle) {
    auto* row = new QHBoxLayout;
    // The stretch of 1 gives the label all spare width, which sets the switch against the far
    // edge.
    row->addWidget(label, 1);
    row->addWidget(toggle);
    return row;
}

} // namespace

// The pointer is moved into the holder first and the reference is then bound through the holder,
// because the parameter is empty by that time. This rests on mSearchInfoHolder being declared
// before mSearchInfo; the holder also keeps the record alive for as long as the reference is used.
SearchSelectViewController::SearchSelectViewController(services::AppContext& context,
                                                       std::shared_ptr<SearchInfo> searchInfo, QWidget* parent)
    : screens::CommonViewController(context, parent),
      mSearchInfoHolder(std::move(searchInfo)),
      mSearchInfo(*mSearchInfoHolder) {
    loadView();
}

SearchSelectViewController::~SearchSelectViewController() = default;

void SearchSelectViewController::loadView() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    mSpecialCharactersView = new QWidget(this);
    mSpecialCharactersView->setObjectName(QStringLiteral("specialCharactersCollectionView"));
    layout->addWidget(mSpecialCharactersView, 0, Qt::AlignLeft);

    mSearchTextField = new QLineEdit(this);
    mSearchTextField->setObjectName(QStringLiteral("searchBar"));
    mSearchTextField->setClearButtonEnabled(true);
    // Focus events caught by this filter end in keyboardShown, which uses mHideKeyboardButton.
    // That button is made further down, so the field must not be given focus before then;
    // willAppear does it.
    mSearchTextField->installEventFilter(this);
    layout->addWidget(mSearchTextField);

    mMatchLabel = new QLabel(this);
    mMatchSwitch = new QCheckBox(this);
    mMatchSwitch->setObjectName(QStringLiteral("matchSwitch"));
    layout->addLayout(switchRow(mMatchLabel, mMatchSwitch));
    mMatchAccentsLabel = new QLabel(this);
    mMatchAccentsSwitch = new QCheckBox(this);
    mMatchAccentsSwitch->setObjectName(QStringLiteral("matchAccentsSwitch"));
    layout->addLayout(switchRow(mMatchAccentsLabel, mMatchAccentsSwitch));

    auto* range = new QHBoxLayout;
    mSearchRangeLabel = new QLabel(this);
    mSearchRangeButton = new QPushButton(this);
    mSearchRangeButton->setObjectName(QStringLiteral("searchRangeButton"));
    range->addWidget(mSearchRangeLabel);
    range->addWidget(mSearchRangeButton, 1);
    layout->addLayout(range);

    mSearchButton = new QPushButton(this);
    mSearchButton->setObjectName(QStringLiteral("searchButton"));
    // Nothing to search for yet.
    mSearchButton->setEnabled(false);
    layout->addWidget(mSearchButton);
    layout->addStretch(1);

    mHideKeyboardButton = new QToolButton(this);
    mHideKeyboardButton->setObjectName(QStringLiteral("hideKeyboardButton"));
    mHideKeyboardButton->setText(QStringLiteral("\u2328"));
    screens::nameGlyphButton(*mHideKeyboardButton, tr("Hide keyboard"));
    mHideKeyboardButton->setEnabled(false);
    setRightBarButton(mHideKeyboardButton);

    connect(mSearchButton, &QPushButton::clicked, this, &SearchSelectViewController::searchButtonPress);
    connect(mSearchTextField, &QLineEdit::returnPressed, this,
            &SearchSelectViewController::searchBarSearchButtonClicked);
    connect(mSearchTextField, &QLineEdit::textChanged, this, &SearchSelectViewController::textChanged);
    connect(mHideKeyboardButton, &QToolButton::clicked, this, &SearchSelectViewController::hideKeyboard);
    connect(mSearchRangeButton, &QPushButton::clicked, this, [this] {
        // Asked for at the click, as the screen may have no navigator; the click then does
        // nothing.
        if (screens::Navigator* shown = navigator()) {
            shown->performSegue(Constants::searchRangeSegue, *this);
        }
    });

    services::EditionServices* services = scripture().services();
    // Without edition services the form still takes text and reacts to it, but it has no label
    // texts, edition defaults, colours or special-character keys.
    if (services == nullptr) {
        return;
    }
    const services::InterfaceTexts& texts = services->texts();
    mMatchAccentsLabel->setText(text(texts.searchMatchAccentsText()));
    mMatchLabel->setText(text(texts.searchMatchWholeWordsText()));
    // The switches stand beside their labels: named by them.
    mMatchAccentsSwitch->setAccessibleName(mMatchAccentsLabel->text());
    mMatchSwitch->setAccessibleName(mMatchLabel->text());
    const services::FeatureSwitches& features = services->features();
    mMatchAccentsSwitch->setChecked(features.searchAccentsDefault());
    mMatchSwitch->setChecked(features.searchWholeWordsDefault());
    // A hidden switch keeps its default, which the search still uses.
    mMatchAccentsSwitch->setVisible(features.searchAccentsShow());
    mMatchAccentsLabel->setVisible(features.searchAccentsShow());
    mMatchSwitch->setVisible(features.searchWholeWordsShow());
    mMatchLabel->setVisible(features.searchWholeWordsShow());
    mSearchTextField->setPlaceholderText(text(texts.searchTextHintText()));
    setNavigationTitle(text(texts.searchText()));
    mSearchButton->setText(text(texts.searchText()));
    mRangeButtonText = texts.searchWholeBibleText();
    mSearchRangeButton->setText(text(mRangeButtonText));

    const services::ThemeColors& colors = services->colors();
    screens::setBackgroundColor(*this, colors.viewerBackgroundColor());
    const QColor checkbox = colors.searchCheckboxTextColor();
    for (QLabel* label : {mMatchLabel, mMatchAccentsLabel, mSearchRangeLabel}) {
        screens::setTextColor(*label, checkbox);
    }
    // The field keeps a frame of the labels' colour in every theme (the
    // style's frame is a shade of the background: none on black), and a
    // check box is a white box with a dark mark whatever the background.
    mSearchTextField->setStyleSheet(
        QStringLiteral("QLineEdit#searchBar { color: %1; background-color: %2; border: 1px solid %3; border-radius: 4px;"
                       " padding: 3px 4px; } QLineEdit#searchBar:focus { border: 2px solid palette(highlight); }")
            .arg(colors.searchEntryTextColor().name(QColor::HexArgb),
                 colors.viewerBackgroundColor().name(QColor::HexArgb), checkbox.name(QColor::HexArgb)));
    for (QCheckBox* toggle : {mMatchSwitch, mMatchAccentsSwitch}) {
        QPalette palette = toggle->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Window, Qt::white);
        toggle->setPalette(palette);
    }
    buildSpecialCharacters();
}

// Places the keys by hand at the frames mLayout works out, as the view that holds them has no Qt
// layout. With rows of 3 and 5 keys, the third key of the second row sits at x 100, y 50, and the
// view becomes 250 by 100. Meant to run once: neither mCells nor the view is emptied, so a second
// call would lay new keys over the old.
void SearchSelectViewController::buildSpecialCharacters() {
    mLayout = SpecialCharactersFlowLayout(scripture().extras().inputButtonRows());
    services::EditionServices* services = scripture().services();
    const QColor background = services != nullptr ? services->colors().searchButtonBackgroundColor() : QColor();
    const QColor foreground = services != nullptr ? services->colors().searchButtonTextColor() : QColor();
    // HexArgb writes the alpha first, as in #ffff0000 for opaque red, a form Qt style sheets read,
    // so a translucent colour stays translucent.
    const QString style = QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray; }")
                              .arg(background.name(QColor::HexArgb), foreground.name(QColor::HexArgb));
    for (std::size_t section = 0; section < mLayout.specialCharacters().size(); ++section) {
        const std::vector<std::string>& row = mLayout.specialCharacters()[section];
        for (std::size_t item = 0; item < row.size(); ++item) {
            auto* cell = new SpecialCharacterCell(text(row[item]), mSpecialCharactersView);
            cell->setGeometry(mLayout.placedAttributes(static_cast<int>(item), static_cast<int>(section)));
            cell->setStyleSheet(style);
            cell->setTextField(mSearchTextField);
            mCells.push_back(cell);
        }
    }
    // One row's height for each row of keys; none without keys.
    mSpecialCharactersView->setFixedSize(mLayout.collectionViewContentSize());
}

void SearchSelectViewController::willAppear() {
    screens::CommonViewController::willAppear();
    // Looked up at each appearance, ahead of any segue, because prepare passes the link's target
    // on to the results screen.
    mScriptureController.findBelow(*this);
    // Leads through eventFilter to keyboardShown(true). In a window that is not yet active, Qt
    // sends the focus event once it becomes active.
    mSearchTextField->setFocus();
}

bool SearchSelectViewController::eventFilter(QObject* watched, QEvent* event) {
    // The desktop's keyboard is the text field's focus.
    if (watched == mSearchTextField && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        keyboardShown(event->type() == QEvent::FocusIn);
    }
    // The focus event is only observed above; the base class decides whether it goes on to the
    // field.
    return screens::CommonViewController::eventFilter(watched, event);
}

void SearchSelectViewController::keyboardShown(bool shown) {
    mHideKeyboardButton->setEnabled(shown);
}

void SearchSelectViewController::textChanged() {
    // Only a zero-length text disables the button: a single space is enough to enable it.
    mSearchButton->setEnabled(!mSearchTextField->text().isEmpty());
}

void SearchSelectViewController::hideKeyboard() {
    // The hide button is not touched here; losing the focus sends FocusOut through eventFilter,
    // which disables it.
    mSearchTextField->clearFocus();
}

void SearchSelectViewController::searchButtonPress() {
    searchBarSearchButtonClicked();
}

void SearchSelectViewController::searchBarSearchButtonClicked() {
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(Constants::searchResultsSegue, *this);
    }
}

void SearchSelectViewController::setRangeButtonText(const std::string& rangeText) {
    mRangeButtonText = rangeText;
    mSearchRangeButton->setText(text(rangeText));
}

// Tells the two segues apart by identifier and checks the destination's type before using it; any
// other segue passes unchanged.
void SearchSelectViewController::prepare(screens::Segue& segue) {
    if (segue.identifier == Constants::searchResultsSegue) {
        auto* results = dynamic_cast<SearchResultsViewController*>(segue.destination);
        if (results == nullptr) {
            return;
        }
        mSearchTextField->clearFocus();
        // The record takes the form's text and options only while it counts no added books;
        // otherwise it keeps the values it has.
        if (mSearchInfo.booksAdded() == 0) {
            mSearchInfo.setSearchString(mSearchTextField->text().toStdString());
            mSearchInfo.setMatchWholeWord(mMatchSwitch->isChecked());
            mSearchInfo.setMatchAccents(mMatchAccentsSwitch->isChecked());
        }
        // The link yields a ListReturnTarget, so the cast finds the Screen of the same object, or
        // null if it is none. Without a target the results screen is not given a reading screen.
        if (annotations::ListReturnTarget* reading = mScriptureController.target()) {
            results->setScriptureController(dynamic_cast<screens::Screen*>(reading));
        }
    } else if (segue.identifier == Constants::searchRangeSegue) {
        if (auto* range = dynamic_cast<SearchRangeViewController*>(segue.destination)) {
            // The chooser gets this screen so that it can report its pick through
            // setRangeButtonText and setSearchGroup, and it is anchored to the button that opened
            // it.
            range->setSearchSelectController(this);
            segue.anchor.view = mSearchRangeButton;
            segue.anchor.rect = QRect();
        }
    }
}

} // namespace vellumry::search
