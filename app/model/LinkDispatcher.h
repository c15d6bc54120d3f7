#pragma once

#include "platform/scripture/AISPopupHandlerResult.h"

#include <string>
#include <string_view>

class ALSAudioInfo;
class ALSBook;
class ALSContentsScreen;
class ALSDisplayWriter;
class ALSLinks;

namespace vellumry::model {

// What a book collection asks of its link dispatcher: the titles of its book
// groups and what a tapped address asks the screen to show. The
// application's dispatcher implements it; tests give a small one.
class LinkDispatcher {
public:
    virtual ~LinkDispatcher() = default;

    // Called once after the dispatcher is made.
    virtual void initBookPopup() = 0;
    // Forgets the group of the books asked about so far.
    virtual void setCurrentBookGroup(std::string_view group) = 0;
    // A non-empty title exactly when the book begins a run of a new,
    // non-blank group and titles are wanted; "" otherwise.
    virtual std::string getBookGroupString(const ALSBook& book, bool listingGroups) = 0;
    virtual void replaceDisplayWriter(ALSDisplayWriter& displayWriter) = 0;
    // The text shown while that chapter audio downloads.
    virtual std::string getDownloadingMessage(const ALSAudioInfo& audioInfo) = 0;
    // `pageLinks` are the links of the page tapped in; `popupLinks` receives
    // the links of the popup page written.
    virtual AISPopupHandlerResult shouldOverrideUrlLoading(std::string_view address, ALSLinks* pageLinks,
                                                           ALSLinks& popupLinks, bool showLaunchIcon) = 0;
    virtual AISPopupHandlerResult contentsLinkUrl(std::string_view address,
                                                  const ALSContentsScreen* contentsScreen) = 0;
};

} // namespace vellumry::model
