#pragma once

#include "app/model/BookLoading.h"
#include "app/model/ShownBookCollection.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSLinks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALSAudioInfo;
class ALSBook;
class ALSDisplayWriter;
class ALSReference;
class ALSStylesInfo;
class ALSChapter;
class ALSContentsScreen;

namespace vellumry::model {

class Book;
class LinkDispatcher;
class ScriptureServices;

// The application's wrapper of one core book collection: its books arranged
// in groups (such as the Old and the New Testament), the book its pane
// shows, its link dispatcher and simple answers about the core collection;
// its loading reads its books and parses its glossary. The core collection
// is looked up by id every time, never held. It is also what the services
// see of a shown collection. Main thread only.
class BookCollection final : public services::ShownBookCollection {
public:
    using BookGroups = std::vector<std::vector<std::unique_ptr<Book>>>;

    // `scripture` outlives the collection.
    BookCollection(std::string id, ScriptureServices& scripture);
    ~BookCollection() override;

    const std::string& id() const override { return mId; }
    // The core book of the current book; nullptr without one.
    const ALSBook* currentCoreBook() const override;

    // --- Set-up ---
    // Makes a new link dispatcher, builds the book groups and has the
    // glossary parsed with the given writer (once per collection).
    void setUp(ALSDisplayWriter& displayWriter);
    // The same with the model object's display writer.
    void setUp() override;
    void replaceDisplayWriter(ALSDisplayWriter& displayWriter);
    BookLoading& loading() { return mLoading; }

    // --- The current book ---
    // The book the collection's pane shows; none before one is chosen.
    Book* currentBook() const { return mCurrentBook; }
    void setCurrentBook(Book* book) { mCurrentBook = book; }
    // Whether the collection had the book another pane asked it to show.
    bool currentBookFound() const { return mCurrentBookFound; }
    void setCurrentBookFound(bool found) { mCurrentBookFound = found; }

    // --- Book groups and books ---
    // The titles the groups of the Old and the New Testament were given.
    const std::string& oldTestamentName() const { return mOldTestamentName; }
    const std::string& newTestamentName() const { return mNewTestamentName; }
    // The index of the edition's start book; 0 without one.
    int32_t firstBookIndex() const { return mFirstBookIndex; }
    void buildBookGroups();
    const BookGroups& bookArray();
    void clearBookArray();
    // The book created with that index in the core list; none without groups.
    Book* wrappedBookAtIndex(int32_t index) const;
    Book* wrappedBook(const ALSBook* coreBook);
    Book* wrappedBook(const ALSReference& reference);
    // The book at that position of the groups taken as one list; none when
    // the position is outside it.
    Book* flattenedBook(int32_t position);
    int32_t bookCount() const;
    // The core collection's book list; nullptr without the core collection.
    ALSBookCollection::Books* books() const;
    // Nullptr for a position outside the book list.
    ALSBook* book(int32_t index) const;
    int32_t bookIndex(std::string_view id) const;

    // --- Answers from the core collection ---
    ALSBookCollection* alsBookCollection() const override;
    bool hasCurrentChapter() const;
    ALSChapter* currentChapter() const;
    std::string introductionTitle() const;
    std::string introductionSymbol() const;
    bool isTextDirectionRTL() const;
    std::string firstAbbrevOrName() const override;
    std::string name() const;
    std::string convertNumerals(std::string_view text) const;
    const ALSStylesInfo* stylesInfo() const;
    bool showsLayoutConfigButton() const;

    // --- Links, over the link dispatcher (set-up has made it) ---
    // What a tapped page address asks the screen to show, with the links of
    // the popup page written: the caller passes those as `pageLinks` when an
    // address inside the popup is tapped.
    std::pair<AISPopupHandlerResult, std::unique_ptr<ALSLinks>> handlePageLink(std::string_view address,
                                                                               ALSLinks* pageLinks);
    // An item of the contents screen shown now (none when none is shown).
    AISPopupHandlerResult contentsLinkUrl(std::string_view address, const ALSContentsScreen* contentsScreen);
    // The text shown while that chapter audio downloads.
    std::string downloadingMessage(const ALSAudioInfo& audioInfo) const override;

private:
    std::unique_ptr<BookGroups> mBookArray;
    ScriptureServices& mScripture;
    std::string mId;
    std::unique_ptr<LinkDispatcher> mPopupHandler;
    BookLoading mLoading;
    std::string mOldTestamentName = "Old Testament";
    std::string mNewTestamentName = "New Testament";
    int32_t mFirstBookIndex = 0;
    bool mCurrentBookFound = true;
    Book* mCurrentBook = nullptr;
};

} // namespace vellumry::model
