#include "app/screens/annotations/HistoryViewController.h"

#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/annotations/BarButton.h"
#include "app/screens/annotations/ListCommand.h"
#include "app/screens/annotations/ListedReference.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/History.h"
#include "app/services/ReadableListText.h"
#include "app/services/Scripture.h"
#include "scripture/history/ALSHistoryItem.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace vellumry::annotations {

namespace {
constexpr std::string_view kItemPrefix = "I-";
} // namespace

HistoryViewController::HistoryViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                                             QWidget* parent)
    : screens::CommonViewController(context, parent), mWebView(webViews.createWebView()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mWebView->widget(), 1);

    // The program's own picture: a desktop's icon would look unlike the
    // other lists' buttons, or be missing.
    mClearButton = barButton(*this, "clearHistory", tr("Clear history"), "ic_delete");
    mClearButton->hide();
    connect(mClearButton, &QToolButton::clicked, this, &HistoryViewController::clearHistoryPressed);
    setRightBarButton(mClearButton);

    mWebView->view().setNavigationHandler([this](const std::string& address) { openLink(address); });
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    // The list shows once its text reads, whatever the edition's styles say.
    mWebView->view().hideContentOfEachPage();
    const QColor background = services->colors().viewerBackgroundColor();
    mWebView->view().loadHtml(context.history().historyHtml("Your reading history is empty."),
                              scripture().assetsFolder(), [this, background](bool /*loaded*/) {
                                  // Also where the load reports a failure:
                                  // whatever the view holds shows, checked,
                                  // so the list never stays blank.
                                  if (services::EditionServices* shown = scripture().services()) {
                                      services::showReadableList(mWebView->view(), shown->colors(), background);
                                  }
                              });
    screens::setWebViewGround(*mWebView, background);
    screens::setBackgroundColor(*this, background);
    setNavigationTitle(QString::fromStdString(services->texts().localizedString("Menu_History")));
}

HistoryViewController::~HistoryViewController() = default;

platform::WebView& HistoryViewController::webView() {
    return mWebView->view();
}

void HistoryViewController::willAppear() {
    screens::CommonViewController::willAppear();
    mReadingScreen.findBelow(*this);
    mTitleFont.apply(*this, scripture());
}

void HistoryViewController::willDisappear() {
    mTitleFont.restore();
}

void HistoryViewController::openLink(const std::string& address) {
    // The history page links nothing outside; a web address is no item
    // whatever its last segment.
    if (isWebLink(address)) {
        return;
    }
    const std::optional<ListCommand> command = parseListCommand(address, {kItemPrefix});
    if (!command) {
        return;
    }
    const ALSHistoryItem* item = context().history().item(command->position);
    if (item == nullptr || !item->getReference()) {
        return;
    }
    goToListedReference(scripture(), mReadingScreen.target(), *item->getReference());
    returnToReadingScreen();
}

void HistoryViewController::clearHistoryPressed() {
    context().history().clearHistory();
    returnToReadingScreen();
}

void HistoryViewController::returnToReadingScreen() {
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(model::Constants::historyReferenceReturnSegue, *this);
    }
}

} // namespace vellumry::annotations
