#pragma once

#include "app/model/ShownBookCollection.h"
#include "platform/scripture/AISPopupHandlerResult.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSLinks.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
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
// in groups (such as the Old and the New Testament), its link dispatcher,
// the loading of its books with their annotations, the one parse of its
// glossary, and simple answers about the core collection. The core
// collection is looked up by id every time, never held. It is also what the
// services see of a shown collection. Main thread only.
class BookCollection final : public services::ShownBookCollection {
public:
    using BookGroups = std::vector<std::vector<std::unique_ptr<Book>>>;

    // `scripture` outlives the collection.
    BookCollection(std::string id, ScriptureServices& scripture);
    ~BookCollection() override;
    BookCollection(const BookCollection&) = delete;
    BookCollection& operator=(const BookCollection&) = delete;

    std::string OTName = "Old Testament";
    std::string NTName = "New Testament";
    int32_t firstBookIndex = 0;
    bool currentBookFound = true;
    Book* mCurrentBook = nullptr;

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
    LinkDispatcher* linkDispatcher() const { return mPopupHandler.get(); }

    // --- Book groups and books ---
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
    ALSBook* glossaryBook() const;

    // --- Loading ---
    bool loadBook(ALSBook* book);
    bool loadBook(Book* book);
    bool loadBookAndAllChapters(ALSBook* book);
    void ensureBookLoaded(Book& book);
    void parseGlossary(ALSDisplayWriter& displayWriter);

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
    void loadAnnotations(ALSBook& book);

    std::unique_ptr<BookGroups> mBookArray;
    ScriptureServices& mScripture;
    std::string mId;
    std::unique_ptr<LinkDispatcher> mPopupHandler;
    bool mGlossaryParsed = false;
};

} // namespace vellumry::model
