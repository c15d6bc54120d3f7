/*
 * Moves between contents screens by id and has the factory's writer produce each page. The show
 * methods change the current id and the back stack first, then end in currentScreenHtml, which
 * looks the id up afresh in the loaded library. Without a library, a matching screen or a writer
 * the page is "".
 */
#include "app/services/Contents.h"

#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "platform/scripture/AISScriptureFactoryIOS.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsDisplayWriter.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/contents/ALSContentsScreens.h"
#include "scripture/library/ALSAppLibrary.h"

#include <utility>

namespace vellumry::services {

Contents::Contents(Scripture& scripture, bool contentsMenuEnabled)
    : mScripture(scripture), mContentsMenuEnabled(contentsMenuEnabled) {
    mContentsDisplayWriter = mScripture.factory().getContentsDisplayWriter();
    if (mContentsDisplayWriter != nullptr) {
        mContentsDisplayWriter->setIllustrationFilenames(
            mScripture.factory().getIllustrationFilenamesFromAssets().value_or(std::vector<std::string>{}));
    }
}

std::string Contents::currentScreenHtml() {
    ALSAppLibrary* library = mScripture.loadedLibrary();
    // Set before the page is written, so getContentsScreen follows the latest lookup, and becomes
    // nullptr when that lookup fails.
    mContentsScreen = library != nullptr && mCurrentScreenId
                          ? library->getContents().getScreens().getFromId(*mCurrentScreenId)
                          : nullptr;
    // An id that names no screen (a fault of the contents file) shows nothing.
    if (mContentsScreen == nullptr || mContentsDisplayWriter == nullptr) {
        return {};
    }
    return mContentsDisplayWriter->getHtmlForContentsScreen(*mContentsScreen);
}

std::string Contents::showScreen(const std::string& screenId) {
    // An id that names no screen (a fault of the contents file) changes
    // nothing: the screen on display stays, and its items keep working.
    ALSAppLibrary* library = mScripture.loadedLibrary();
    if (library == nullptr || library->getContents().getScreens().getFromId(screenId) == nullptr) {
        log::write("Contents screen not found: " + screenId);
        return {};
    }
    // Reached only once the new id is known to exist, so a bad link leaves no entry on the stack.
    // From A, showing B stacks A; going back makes A current and empties the stack.
    if (mCurrentScreenId) {
        mPreviousScreens.push_back(*mCurrentScreenId);
    }
    mCurrentScreenId = screenId;
    return currentScreenHtml();
}

std::string Contents::showPreviousScreen() {
    if (mPreviousScreens.empty()) {
        return {};
    }
    // The id is moved out before pop_back destroys its element. The step back holds even if the id
    // no longer names a screen; the page is then "".
    mCurrentScreenId = std::move(mPreviousScreens.back());
    mPreviousScreens.pop_back();
    return currentScreenHtml();
}

std::string Contents::showCurrentScreen() {
    if (mPreviousScreens.empty()) {
        return {};
    }
    return currentScreenHtml();
}

bool Contents::hasContentsScreen() const {
    ALSAppLibrary* library = mScripture.loadedLibrary();
    return library != nullptr && library->hasContentsScreen() && mContentsMenuEnabled;
}

std::string Contents::showFirstScreen() {
    ALSAppLibrary* library = mScripture.loadedLibrary();
    const ALSContentsScreen* first =
        library != nullptr && !library->getContents().getScreens().isEmpty() ? library->getContents().getFirstScreen()
                                                                            : nullptr;
    // Both are emptied before showScreen runs, as it would otherwise put the old current screen on
    // the stack and offer a way back from the first screen.
    mPreviousScreens.clear();
    mCurrentScreenId.reset();
    if (first == nullptr) {
        return {};
    }
    return showScreen(first->getId());
}

std::string Contents::title() const {
    ALSAppLibrary* library = mScripture.loadedLibrary();
    if (library == nullptr || !library->getContents().hasTitle()) {
        return {};
    }
    return library->getContents().getTitle().getFirstString();
}

bool Contents::launchContentsAlways() const {
    // The factory's wish counts only if the menu can be shown, so a disabled menu is not launched.
    return hasContentsScreen() && mScripture.factory().launchContentsAlways();
}

} // namespace vellumry::services
