#include "app/screens/annotations/ScreenTitleFont.h"

#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/navigation/PickerLook.h"
#include "app/services/EditionServices.h"
#include "app/services/FontManager.h"
#include "app/services/Scripture.h"

namespace vellumry::annotations {

void ScreenTitleFont::apply(screens::Screen& screen, services::Scripture& scripture) {
    services::EditionServices* services = scripture.services();
    screens::NavigationController* navigation = screen.navigationController();
    if (services == nullptr || navigation == nullptr || mSaved) {
        return;
    }
    services::FontManager& fonts = services->fontManager();
    const std::string name = fonts.screenTitleFontName();
    const int size = fonts.fontSize("ui.screen-title", kDefaultSize);
    const std::optional<QFont> font = navigation::editionFont(name, size);
    if (!font) {
        return;
    }
    mBar = &navigation->navigationBar();
    mSaved = mBar->titleFont();
    mBar->setTitleFont(*font);
}

void ScreenTitleFont::restore() {
    if (mSaved && mBar) {
        mBar->setTitleFont(*mSaved);
    }
    mSaved.reset();
    mBar = nullptr;
}

} // namespace vellumry::annotations
