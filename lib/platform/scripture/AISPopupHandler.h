#pragma once

#include "platform/scripture/AISPopupHandlerResult.h"

#include <cstdint>
#include <string>
#include <string_view>

class AISScriptureFactoryIOS;
class ALSAnnotations;
class ALSAppLibrary;
class ALSAudioInfo;
class ALSBook;
class ALSBookCollection;
class ALSContentsScreen;
class ALSDisplayWriter;
class ALSLinks;
class ALSReference;

// Turns an address tapped in a page of one book collection into what the
// screen must show: the kind of link ("footnote", "crossRef", "reference",
// "glossary", ...), the popup page when there is one, and the reference,
// layout mode or annotation the kind carries. The number after a link's
// prefix is an index into the links the page writer filled for that page; a
// number that is no such index gives the kind with no popup page.
//
// One dispatcher per book collection, on the main thread.
class AISPopupHandler {
public:
    // None is owned; all outlive the dispatcher.
    AISPopupHandler(ALSAppLibrary& library, ALSDisplayWriter& displayWriter, AISScriptureFactoryIOS& factory,
                    std::string_view collectionId);

    // Has the library rebuild the colours of book names.
    void initBookPopup();
    void replaceDisplayWriter(ALSDisplayWriter& writer) { mWriter = &writer; }

    // `pageLinks` are the links of the page tapped in; `popupLinks` receives
    // the links of the popup page written.
    AISPopupHandlerResult shouldOverrideUrlLoading(std::string_view address, ALSLinks* pageLinks, ALSLinks& popupLinks,
                                                   bool showLaunchIcon);
    // An item of a contents screen ("I-" and its index).
    AISPopupHandlerResult contentsLinkUrl(std::string_view address, const ALSContentsScreen* contentsScreen);

    std::string onFootnoteLinkPressed(int32_t index, ALSLinks* pageLinks, ALSLinks& popupLinks);
    std::string onExtendedFootnoteLinkPressed(int32_t index, ALSLinks* pageLinks, ALSLinks& popupLinks);
    std::string onCrossRefLinkPressed(int32_t index, ALSLinks* pageLinks, ALSLinks& popupLinks);
    // "" when the collection lacks the book or the book the chapter.
    std::string onScriptureReferenceLinkPressed(const ALSReference& reference, ALSLinks& popupLinks,
                                                bool showLaunchIcon);
    // `collectionIndex` counts all the library's collections.
    std::string onGlossaryLinkPressed(int32_t entryIndex, int32_t collectionIndex, ALSLinks& popupLinks);
    std::string onImageLinkPressed(int32_t index, ALSLinks* pageLinks);

    // The number after the first two characters; -1 when there is none.
    static int32_t getIndex(std::string_view text);
    // The links of the current chapter, or of the current book's
    // introduction when no chapter is current; null when there is no book.
    ALSLinks* getLinks();
    ALSAnnotations* getAnnotations();

    static std::string getBookGroupStringId(std::string_view group);
    void setCurrentBookGroup(std::string_view group) { mCurrentBookGroup = group; }
    // The heading of the book's group at the start of each run of books of
    // one group, "" otherwise.
    std::string getBookGroupString(const ALSBook& book, bool listingGroups);
    // "John 3:16" in the collection's numerals and chapter-verse separator.
    std::string getFormattedReference(const ALSReference& reference);
    // "Audio_Downloading" with the current book's name and the chapter.
    std::string getDownloadingMessage(const ALSAudioInfo& audioInfo);
    std::string getString(std::string_view id) const;

private:
    ALSBookCollection* getBookCollection();

    ALSAppLibrary* mLibrary;
    ALSDisplayWriter* mWriter;
    std::string mCurrentBookGroup;
    AISScriptureFactoryIOS* mFactory;
    std::string mCollectionId;
};
