#include "app/screens/shell/ReadingPlaceholderScreen.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/qt/QtWebView.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSFactoryCommon.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vellumry::shell {

ReadingPlaceholderScreen::ReadingPlaceholderScreen(services::Scripture& scripture, platform::MainLoop& loop,
                                                   QWidget* parent)
    : screens::Screen(parent), mScripture(scripture), mWebView(std::make_unique<platform::QtWebView>(loop)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mWebView->widget());
    // The keys that scroll (arrows, Page Up and Down, Space) go to the page.
    setFocusProxy(mWebView->widget());
}

void ReadingPlaceholderScreen::didAppear() {
    setFocus();
}

ReadingPlaceholderScreen::~ReadingPlaceholderScreen() = default;

void ReadingPlaceholderScreen::showFirstChapter(std::function<void(bool loaded)> done) {
    model::BookCollection* collection = mScripture.currentBookCollection();
    ALSBook* coreBook =
        mScripture.libraryLoaded() ? ALSFactoryCommon::getBookToShowFirst(mScripture.library(), "") : nullptr;
    model::Book* book = collection != nullptr && coreBook != nullptr ? collection->wrappedBook(coreBook) : nullptr;
    if (book == nullptr) {
        done(false);
        return;
    }
    const int32_t chapter = std::max(mScripture.factory().getChapterNumberToShowFirst(), 1);
    std::string html = mScripture.pageText(collection->id(), book, chapter, true);
    if (html.empty()) {
        done(false);
        return;
    }
    setNavigationTitle(QStringLiteral("%1 %2").arg(QString::fromStdString(book->name())).arg(chapter));
    mWebView->loadHtml(std::move(html), mScripture.assetsFolder(), std::move(done));
}

} // namespace vellumry::shell
