#pragma once

#include "common/config/ALCAudioSourceType.h"
#include "common/config/ALCCharacterInventory.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCMetadata.h"
#include "common/config/ALCTranslations.h"
#include "common/utils/OwnedList.h"
#include "common/utils/StringMap.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookType.h"
#include "scripture/library/ALSEpubSettings.h"
#include "scripture/library/ALSFooter.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/misc/ALSCanon.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSAudioInfo;
class ALSVersification;

// One collection of books of the edition, typically one translation shown in
// one pane: its id, names, books in display order, glossary, metadata,
// footer, features, canon, bookshelf and text settings.
//
// The collection owns its books; pointers to them stay valid until the book
// is removed or the collection goes. The id lookup is a cache over the list:
// every id lookup falls back to a walk of the list.
class ALSBookCollection {
public:
    using Books = vellumry::OwnedList<ALSBook>;

    // A blank id is allowed: the library gives such collections ids once the
    // app definition is read. The features start with the defaults of a
    // book collection.
    explicit ALSBookCollection(std::string_view id);
    ~ALSBookCollection();
    ALSBookCollection(const ALSBookCollection&) = delete;
    ALSBookCollection& operator=(const ALSBookCollection&) = delete;

    // --- Identity and names ----------------------------------------------------
    // "" while the id is blank.
    const std::string& getId() const;
    bool hasId() const;
    void setId(std::string_view id) { mId = id; }
    ALCTranslations& getName() { return mName; }
    const ALCTranslations& getName() const { return mName; }
    ALCTranslations& getAbbrev() { return mAbbrev; }
    const ALCTranslations& getAbbrev() const { return mAbbrev; }
    // Set the text of the language "default".
    void setName(std::string_view name);
    void setAbbrev(std::string_view abbrev);
    // The first abbreviation with text, else the first name with text, else "".
    std::string getFirstAbbrevOrName() const;

    ALCFeatures& getFeatures() { return mFeatures; }
    const ALCFeatures& getFeatures() const { return mFeatures; }
    ALCMetadata& getMetadata() { return mMetadata; }
    const ALCMetadata& getMetadata() const { return mMetadata; }
    ALSGlossary& getGlossary() { return mGlossary; }
    const ALSGlossary& getGlossary() const { return mGlossary; }
    ALSFooter& getFooter() { return mFooter; }
    const ALSFooter& getFooter() const { return mFooter; }
    bool hasFooter() const { return !mFooter.isEmpty(); }
    ALSEpubSettings& getEpubSettings() { return mEpubSettings; }
    const ALSEpubSettings& getEpubSettings() const { return mEpubSettings; }

    // Nullptr without a canon.
    ALSCanon* getCanon() { return mCanon ? &*mCanon : nullptr; }
    const ALSCanon* getCanon() const { return mCanon ? &*mCanon : nullptr; }
    void setCanon(std::optional<ALSCanon> canon) { mCanon = std::move(canon); }
    bool hasCanon() const { return mCanon.has_value(); }

    const std::optional<std::string>& getDisplayFontName() const { return mDisplayFontName; }
    void setDisplayFontName(std::optional<std::string> name) { mDisplayFontName = std::move(name); }
    bool canDisplayBookNamesInSystemFont() const { return mDisplayBookNamesInSystemFont; }
    void setDisplayBookNamesInSystemFont(bool flag) { mDisplayBookNamesInSystemFont = flag; }

    int32_t getPageCount() const { return mPageCount; }
    void setPageCount(int32_t count) { mPageCount = count; }
    // Counts of 0 or less add nothing.
    void incPageCount(int32_t count);

    // --- Bookshelf ---------------------------------------------------------------
    const std::optional<std::string>& getBookshelfId() const { return mBookshelfId; }
    void setBookshelfId(std::optional<std::string> id) { mBookshelfId = std::move(id); }
    // A blank bookshelf id is the default bookshelf.
    bool isDefaultBookshelf() const;
    // Both ids blank, or both not blank and equal.
    bool isMatchingBookshelf(std::string_view bookshelfId) const;

    // --- Text settings -----------------------------------------------------------
    ALSStylesInfo& getStylesInfo() { return mStylesInfo; }
    const ALSStylesInfo& getStylesInfo() const { return mStylesInfo; }
    // The book's own settings unless they defer to the collection's (or no
    // book is given).
    const ALSStylesInfo& getStylesInfo(const ALSBook* book) const;
    bool isTextDirectionRTL() const { return mStylesInfo.isTextDirectionRTL(); }

    // --- Books -------------------------------------------------------------------
    Books& getBooks() { return mBooks; }
    const Books& getBooks() const { return mBooks; }
    bool hasBooks() const { return !mBooks.empty(); }
    ALSBook* getFirstBook() { return mBooks.get(0); }
    // The first book whose code is a book of the Bible.
    ALSBook* getFirstBibleBook();

    // A new book with that code, not added: a "GLO" book is a glossary, and
    // the group and sub-group come from the book-code table.
    static std::unique_ptr<ALSBook> createBook(std::string_view id);
    // Appended and entered in the lookup under `id`.
    ALSBook& addBook(std::string_view id);
    // Appended and entered in the lookup under its code.
    ALSBook& addBook(std::unique_ptr<ALSBook> book);
    // A new book put before the first book that sorts at or after it in the
    // book-code table; a code the table does not know is appended.
    ALSBook& insertBook(std::string_view id);
    // Removes (and destroys) that very book; nothing when it is not here.
    void removeBook(const ALSBook* book);
    // Takes the book at `from` out and puts it back before the book that was
    // at `to` (at the end when `to` is the size). Positions out of range move
    // nothing.
    void reorder(int32_t from, int32_t to);
    // A stable sort by the canon when there is one (books outside it after
    // those in it, Bible books last), else by the book-code table.
    void sort();

    // By the lookup, else by a walk of the list (which then enters the book).
    ALSBook* getBook(std::string_view id);
    bool hasBook(std::string_view id) { return getBook(id) != nullptr; }
    // That very book object is in the list.
    bool hasBook(const ALSBook* book) const;
    // -1 for a null book or one not in the list.
    int32_t getBookIndex(const ALSBook* book) const;
    int32_t getBookIndex(std::string_view id) { return getBookIndex(getBook(id)); }
    ALSBook* getBookFromType(ALSBookType type);
    ALSBook* getGlossaryBook() { return getBookFromType(ALSBookType::GLOSSARY); }
    // Nullptr for the first book or one not in the list.
    ALSBook* getPreviousBook(const ALSBook* book);
    // Nullptr for the last book; the first book for one not in the list.
    ALSBook* getNextBook(const ALSBook* book);

    // --- Book groups and kinds -----------------------------------------------------
    std::vector<std::string> getUsedBookGroups() const;
    // Appends each non-blank group of the books, in book order, that the list
    // does not hold yet.
    void addUsedBookGroups(std::vector<std::string>& groups) const;
    std::vector<std::string> getUsedBookSubGroups() const;
    bool hasBibleBook() const;
    bool hasOldTestamentBook() const;
    bool hasNewTestamentBook() const;
    bool hasDeuterocanonicalBook() const;
    bool hasAnyAllCapsBookNames() const;

    // --- Book names in text ----------------------------------------------------------
    // A main name or abbreviation (also with a full stop) of any book wins;
    // otherwise the last book with a matching additional name. Ignoring case.
    std::optional<std::string> getBookIdFromBookName(std::string_view name);
    // Per book, in order: its name, its abbreviation and each additional name
    // that ends with the suffix; a book may give several.
    std::vector<std::string> getBookNamesEndingWith(std::string_view suffix);
    // Books whose name, or else whose abbreviation, ends with the suffix.
    int32_t getBookNamesEndingWithCount(std::string_view suffix) const;

    // --- Audio --------------------------------------------------------------------------
    // Some book answers yes.
    bool hasAudioFiles() const;
    bool hasAudioSourceType(ALCAudioSourceType type) const;
    bool isAudioSourceUsed(std::string_view audioSourceId) const;
    void updateAudioSourceId(std::string_view oldId, std::string_view newId);
    // The book holding that very audio entry; nullptr for none.
    ALSBook* getBookFromAudioInfo(const ALSAudioInfo* audioInfo);

    // --- Versification -----------------------------------------------------------------
    // Gives every book the versification's record of its code (none when it
    // has none).
    void addVersification(const ALSVersification& versification);
    void clearVersification();
    bool hasVersificationMappings();

    // --- Characters and pages ----------------------------------------------------------
    // All books' characters, built on first use and kept until a book comes
    // or goes, or clearCharacterInventory.
    const ALCCharacterInventory& getCharacterInventory();
    void clearCharacterInventory() { mCharacterInventory.reset(); }
    // The pages (chapters and introductions, as the app definition counts
    // them) before the book; for a book not here, the pages of all books.
    // Counts below 0 are left out.
    int32_t getPageIndexForBook(const ALSBook* book) const;
    // The book whose pages take in that index; nullptr past the last.
    ALSBook* getBookFromPageIndex(int32_t index);

private:
    void enterInLookup(std::string_view id, ALSBook& book);
    // Drops every lookup entry that points at the book.
    void forgetInLookup(const ALSBook* book);

    std::string mId;
    ALCTranslations mName;
    ALCTranslations mAbbrev;
    Books mBooks;
    ALSGlossary mGlossary;
    vellumry::StringMap<ALSBook*> mBookLookup;
    ALCMetadata mMetadata;
    ALSFooter mFooter;
    ALSEpubSettings mEpubSettings;
    ALCFeatures mFeatures;
    std::optional<ALCCharacterInventory> mCharacterInventory;
    int32_t mPageCount = 0;
    std::optional<ALSCanon> mCanon;
    std::optional<std::string> mBookshelfId;
    ALSStylesInfo mStylesInfo;
    std::optional<std::string> mDisplayFontName;
    bool mDisplayBookNamesInSystemFont = false;
};
