#pragma once

#include "app/model/LinkDispatcher.h"
#include "platform/scripture/AISPopupHandler.h"

namespace vellumry::model {

// A book collection's link dispatcher: the platform's popup handler.
class PopupLinkDispatcher final : public LinkDispatcher {
public:
    // None is owned; all outlive this object.
    PopupLinkDispatcher(ALSAppLibrary& library, ALSDisplayWriter& displayWriter, AISScriptureFactoryIOS& factory,
                            std::string_view collectionId)
        : mHandler(library, displayWriter, factory, collectionId) {}

    void initBookPopup() override { mHandler.initBookPopup(); }
    void setCurrentBookGroup(std::string_view group) override { mHandler.setCurrentBookGroup(group); }
    std::string getBookGroupString(const ALSBook& book, bool listingGroups) override {
        return mHandler.getBookGroupString(book, listingGroups);
    }
    void replaceDisplayWriter(ALSDisplayWriter& displayWriter) override { mHandler.replaceDisplayWriter(displayWriter); }
    std::string getDownloadingMessage(const ALSAudioInfo& audioInfo) override {
        return mHandler.getDownloadingMessage(audioInfo);
    }

    AISPopupHandlerResult shouldOverrideUrlLoading(std::string_view address, ALSLinks* pageLinks, ALSLinks& popupLinks,
                                                   bool showLaunchIcon) override {
        return mHandler.shouldOverrideUrlLoading(address, pageLinks, popupLinks, showLaunchIcon);
    }
    AISPopupHandlerResult contentsLinkUrl(std::string_view address, const ALSContentsScreen* contentsScreen) override {
        return mHandler.contentsLinkUrl(address, contentsScreen);
    }

private:
    AISPopupHandler mHandler;
};

} // namespace vellumry::model
