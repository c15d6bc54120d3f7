#include "app/screens/layouts/LayoutConfigViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/layouts/CommonLayoutViewController.h"
#include "app/screens/layouts/LayoutReturnTarget.h"
#include "app/screens/layouts/LayoutTabBarViewController.h"
#include "app/screens/layouts/SinglePaneLayoutViewController.h"
#include "app/screens/layouts/TwoPaneLayoutViewController.h"
#include "app/screens/layouts/VerseByVerseLayoutViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <ranges>

namespace vellumry::layouts {

namespace {

using model::Constants;

QString interfaceText(services::Scripture& scripture, std::string (services::InterfaceTexts::*text)() const) {
    services::EditionServices* services = scripture.services();
    return services != nullptr ? QString::fromStdString((services->texts().*text)()) : QString();
}

} // namespace

LayoutConfigViewController::LayoutConfigViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    // The tabs stand in the screen as the storyboard's container embeds
    // them: single pane, two panes, verse by verse, in that order.
    auto tabs = std::make_unique<LayoutTabBarViewController>();
    tabs->addTab(std::make_unique<SinglePaneLayoutViewController>(context),
                 interfaceText(scripture(), &services::InterfaceTexts::layoutSinglePaneText));
    tabs->addTab(std::make_unique<TwoPaneLayoutViewController>(context),
                 interfaceText(scripture(), &services::InterfaceTexts::layoutTwoPaneText));
    tabs->addTab(std::make_unique<VerseByVerseLayoutViewController>(context),
                 interfaceText(scripture(), &services::InterfaceTexts::layoutInterlinearText));
    mTabVC = tabs.release();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTabVC);
    viewDidLoad();
}

LayoutConfigViewController::~LayoutConfigViewController() = default;

void LayoutConfigViewController::viewDidLoad() {
    services::EditionServices* services = scripture().services();
    if (services != nullptr) {
        const QColor background = services->colors().layoutsTabsBackgroundColor();
        screens::setBackgroundColor(*mTabVC, background);
        screens::setBackgroundColor(*this, background);
        // The tab bar takes the layout tabs' colour and the body text colour.
        screens::setBackgroundColor(*mTabVC->tabBar(), background);
        screens::setTextColor(*mTabVC->tabBar(), services->colors().bodyTextColor());
    }

    mCancelButton = new QPushButton(interfaceText(scripture(), &services::InterfaceTexts::searchCancelButtonText));
    mCancelButton->setObjectName(QStringLiteral("cancelButton"));
    mCancelButton->setFlat(true);
    connect(mCancelButton, &QPushButton::clicked, this, &LayoutConfigViewController::cancelButtonPressed);
    setLeftBarButton(mCancelButton);
    mOkButton = new QPushButton(interfaceText(scripture(), &services::InterfaceTexts::buttonOKText));
    mOkButton->setObjectName(QStringLiteral("okButton"));
    mOkButton->setFlat(true);
    connect(mOkButton, &QPushButton::clicked, this, &LayoutConfigViewController::okButtonPressed);
    setRightBarButton(mOkButton);

    configureTabs();
    selectStoredLayoutTab();
}

void LayoutConfigViewController::configureTabs() {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    const services::LayoutSettings& settings = services->layoutSettings();
    // The tabs of disabled layouts go; the indexes follow those left.
    int next = 0;
    if (settings.isLayoutEnabled(Constants::layoutSingle)) {
        mSinglePaneIndex = next++;
    } else {
        mTabVC->removeTab(next);
    }
    if (settings.isLayoutEnabled(Constants::layoutTwo)) {
        mTwoPaneIndex = next++;
    } else {
        mTabVC->removeTab(next);
    }
    if (settings.isLayoutEnabled(Constants::layoutVerseByVerse)) {
        mVerseByVerseIndex = next++;
    } else {
        mTabVC->removeTab(next);
    }
    // One tab left needs no bar to choose it; with none there is nothing to hide.
    mTabVC->tabBar()->setHidden(next == 1);
}

void LayoutConfigViewController::selectStoredLayoutTab() {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    const std::string stored = services->layoutSettings().storedLayoutMode();
    int index = -1;
    if (stored == Constants::layoutSingle) {
        index = mSinglePaneIndex;
    } else if (stored == Constants::layoutTwo) {
        index = mTwoPaneIndex;
    } else if (stored == Constants::layoutVerseByVerse) {
        index = mVerseByVerseIndex;
    } else {
        // A text that names no layout leaves the first tab selected.
        return;
    }
    mTabVC->setSelectedIndex(index < 0 ? 0 : index);
}

void LayoutConfigViewController::willAppear() {
    screens::CommonViewController::willAppear();
    mTabVC->notifyWillAppear();
}

void LayoutConfigViewController::didAppear() {
    screens::CommonViewController::didAppear();
    mTabVC->notifyDidAppear();
}

void LayoutConfigViewController::willDisappear() {
    screens::CommonViewController::willDisappear();
    mTabVC->notifyWillDisappear();
}

void LayoutConfigViewController::didDisappear() {
    screens::CommonViewController::didDisappear();
    mTabVC->notifyDidDisappear();
}

void LayoutConfigViewController::cancelButtonPressed() {
    close();
}

void LayoutConfigViewController::okButtonPressed() {
    applyLayout();
    close();
}

void LayoutConfigViewController::close() {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    // Presented, the presentation goes; pushed, the screen comes off its stack.
    if (!shown->dismiss(*this)) {
        shown->pop(*this);
    }
}

std::string LayoutConfigViewController::paneId(int tabIndex, int row) const {
    const std::vector<screens::Screen*>& tabs = mTabVC->viewControllers();
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabs.size())) {
        return {};
    }
    const auto* tab = dynamic_cast<const CommonLayoutViewController*>(tabs[static_cast<std::size_t>(tabIndex)]);
    return tab != nullptr ? tab->paneEntry(row).id : std::string();
}

void LayoutConfigViewController::applyLayout() {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    services::LayoutSettings& settings = services->layoutSettings();
    services::BookCollectionPanes& panes = services->bookCollections();
    const std::string displayed = settings.currentDisplayed;
    int tab = -1;
    if (displayed == Constants::layoutSingle) {
        tab = mSinglePaneIndex;
    } else if (displayed == Constants::layoutTwo) {
        tab = mTwoPaneIndex;
    } else if (displayed == Constants::layoutVerseByVerse) {
        tab = mVerseByVerseIndex;
    }
    const std::string id1 = paneId(tab, 0);
    // A layout this screen does not offer, or a first pane without a
    // collection, leaves everything as it was.
    if (panes.bookCollection(id1) == nullptr) {
        return;
    }
    // Taken while the panes still show the collections they showed.
    if (LayoutReturnTarget* reading = readingScreen()) {
        reading->keepPlace();
    }
    settings.setLayoutMode();

    std::string bookId;
    if (const model::BookCollection* shown = scripture().currentBookCollection();
        shown != nullptr && shown->currentBook() != nullptr) {
        bookId = shown->currentBook()->bookId();
    }

    // Panes after the first join only when they name a collection.
    const auto addPane = [&panes](const std::string& id) {
        if (services::ShownBookCollection* collection = panes.bookCollection(id)) {
            panes.addCurrentBookCollection(id, true);
            collection->setUp();
        }
    };
    if (displayed == Constants::layoutSingle) {
        panes.setCurrentBookCollection(id1);
        scripture().createDisplayWriter();
    } else if (displayed == Constants::layoutTwo) {
        const std::string id2 = paneId(tab, 1);
        settings.saveTwoPanePanes(id1, id2);
        panes.setCurrentBookCollection(id1);
        scripture().createDisplayWriter();
        addPane(id2);
    } else {
        const std::string id2 = paneId(tab, 1);
        std::string id3 = paneId(tab, 2);
        // The third pane never repeats one of the first two.
        if (id3 == id1 || id3 == id2) {
            id3.clear();
        }
        settings.saveVerseByVersePanes(id1, id2, id3);
        panes.setCurrentBookCollection(id1);
        scripture().createDisplayWriter();
        addPane(id2);
        if (!id3.empty()) {
            addPane(id3);
        }
    }
    reloadScriptureView(bookId);
}

LayoutReturnTarget* LayoutConfigViewController::readingScreen() {
    if (!mScriptureView) {
        // Pushed by scene id alone: the reading screen is the one below.
        if (const screens::NavigationController* navigation = navigationController()) {
            for (screens::Screen* below : navigation->screens() | std::views::reverse) {
                if (below != this && screens::requestsOf<LayoutReturnTarget>(below) != nullptr) {
                    mScriptureView = below;
                    break;
                }
            }
        }
    }
    return screens::requestsOf<LayoutReturnTarget>(mScriptureView.data());
}

void LayoutConfigViewController::reloadScriptureView(const std::string& bookId) {
    LayoutReturnTarget* reading = readingScreen();
    model::BookCollection* first = scripture().currentBookCollection();
    if (reading == nullptr || first == nullptr) {
        return;
    }
    reading->setForceReload(true);
    int index = first->bookIndex(bookId);
    int chapter = reading->chapterNumber();
    // The new first collection lacks the book: its first book from the
    // start, which is chapter 1 when the book has no introduction.
    if (index < 0) {
        index = 0;
        const model::Book* firstBook = first->flattenedBook(0);
        chapter = firstBook != nullptr && !firstBook->hasIntroduction() ? 1 : 0;
    }
    reading->setInitialChapter(false);
    reading->setBookNumber(index);
    reading->setChapterNumber(chapter);
    reading->applyLayoutDirection();
}

} // namespace vellumry::layouts
