// The direction of the whole interface, left to right or right to left, as
// the reader's setting "app-layout-direction" asks: fixed, that of the
// interface language, or that of the shown book's text.
#include "app/screens/reading/ScriptureViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MainLoop.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "common/config/settings/ALCCommonPrefs.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBookCollection.h"

#include <QApplication>
#include <QPointer>

namespace vellumry::reading {

namespace {

// The stored values of the setting.
constexpr std::string_view kLeftToRight = "ltr";
constexpr std::string_view kRightToLeft = "rtl";
constexpr std::string_view kInterfaceLanguage = "interface-language";
constexpr std::string_view kText = "text";

} // namespace

void ScriptureViewController::applyLayoutDirection() {
    applyAppLayoutDirection();
}

void ScriptureViewController::applyAppLayoutDirection() {
    const services::Setting* setting = scripture().settings().setting(ALCCommonPrefs::PREF_APP_LAYOUT_DIRECTION);
    if (setting == nullptr) {
        return;
    }
    // Compared as whole texts: "RTL" is no stored value of the setting.
    const std::string value = setting->currentValue();
    if (value == kLeftToRight) {
        setInterfaceDirection(false);
    } else if (value == kRightToLeft) {
        setInterfaceDirection(true);
    } else if (value == kInterfaceLanguage) {
        setInterfaceDirection(config() != nullptr && isRightToLeft(config()->getCurrentInterfaceLanguage()));
    } else if (value == kText) {
        const model::Book* book = shownBook();
        const model::BookCollection* collection = book != nullptr ? book->bookCollection() : nullptr;
        const ALSBookCollection* core = collection != nullptr ? collection->alsBookCollection() : nullptr;
        setInterfaceDirection(core != nullptr &&
                              core->getStylesInfo(book->getBook()).getTextDirection().getText() == "RTL");
    }
}

bool ScriptureViewController::isRightToLeft(const ALCWritingSystem* writingSystem) {
    return writingSystem != nullptr && writingSystem->getTextDirection().getText() == "RTL";
}

bool ScriptureViewController::interfaceIsRightToLeft() {
    return QApplication::layoutDirection() == Qt::RightToLeft;
}

void ScriptureViewController::setInterfaceDirection(bool rightToLeft) {
    if (rightToLeft == interfaceIsRightToLeft()) {
        return;
    }
    // Every widget of the application, those made later too, lays out in
    // the new direction.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    // The main screen is built anew in the new direction, restoring the
    // reader's place. Done on the loop: the new root replaces this screen,
    // which must not go while it is still at work. A screen not on a window
    // yet is itself being built in the new direction: nothing to replace.
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    context().mainLoop().post([navigatorAlive = QPointer<screens::Navigator>(shown)] {
        if (!navigatorAlive) {
            return;
        }
        if (std::unique_ptr<screens::Screen> main =
                navigatorAlive->instantiate(screens::SceneIds::vellumryNavController)) {
            navigatorAlive->setRoot(std::move(main));
        }
    });
}

} // namespace vellumry::reading
