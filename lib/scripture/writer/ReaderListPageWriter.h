#pragma once

#include "common/utils/ALCDateUtils.h"
#include "scripture/writer/ALSTextWriter.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

class ALCColorDefs;
class ALCStyleDeclarations;
class ALSAppLibrary;
class ALSBook;
class ALSStylesInfo;
class ALSConfig;
class ALSBookCollection;
class ALSReference;

// What the pages of the reader's own lists (annotations, history) share: the
// library, the locale of their dates, the layout direction, the head with
// the edition's styles, and the escaping of what the reader typed.
//
// The locale and the layout direction are taken once, when the writer is
// made: the current interface language's locale (the device's when there is
// none) and the configuration's run-time value "layout-direction".
class ReaderListPageWriter : public ALSTextWriter {
public:
    using Date = ALCDateUtils::Date;

    // What the application's list page says beyond the entries: which of
    // them wait to be saved, by their positions in the list written, and
    // what an empty list says.
    struct ListMarks {
        // Stored entries changed or deleted in memory, not saved yet.
        std::set<std::size_t> changed;
        // Entries the files do not hold yet.
        std::set<std::size_t> added;
        // The sentence of an empty list; "" writes none.
        std::string emptyText;
    };

    explicit ReaderListPageWriter(ALSAppLibrary& library);

    ALSAppLibrary& getLibrary() const { return *mLibrary; }
    // An ICU locale id such as "en" or "fr_CA".
    const std::string& getLocale() const { return mLocale; }
    // The run-time value 1 means right to left.
    bool isLayoutRtl() const;
    // The ICU locale id of the configuration's interface language ("hi-Latn"
    // as "hi_Latn"), else the device's.
    static std::string localeOf(const ALSConfig& config);

    // The reference as the reader sees it in the collection the reference
    // names; for a collection or book the edition lacks, the book's
    // standard name (else its code) and place, with "(not in this edition)".
    // The names in it are the edition's: their markup passes the sanitizer
    // (`vellumry::html::sanitizeMarkup`).
    std::string formatReference(const ALSReference& reference) const;
    // The date in an ICU pattern ("dd MMM yyyy") for the writer's locale.
    std::string formatDateInPattern(Date date, std::string_view pattern) const;
    // The font family of the current interface language; "system" without one.
    std::string getCurrentInterfaceLanguageFontFamily() const;

    // Text that the reader typed, HTML-escaped (an "&amp;" typed shows as
    // typed); then every "~" becomes a non-breaking space and every line
    // break "<br/>".
    std::string prepareTextForHtml(std::string_view text) const;

protected:
    // The collection of that id; nullptr for none or an unknown id.
    ALSBookCollection* findBookCollection(const std::optional<std::string>& id) const;
    // The class names of a part of the reference's entry: `baseClass`, then
    // those of the collection and book it names (`getClassName`), spelt as
    // the edition spells their ids. A collection or book the edition lacks
    // adds no class: the reference comes from the reader's file, and only
    // the edition's own ids name classes.
    std::string referenceClassName(std::string_view baseClass, const ALSReference& reference) const;
    // "<html>", the start of the head with its policy, and the viewport line.
    void startPageHead();
    // The same with a policy of the page's own.
    void startPageHead(std::string_view policy);
    // The same with the policy that lets the page run that script element
    // of its own, and nothing else.
    void startPageHeadRunning(std::string_view scriptElement);
    // Each text as a line of the page.
    void addLines(std::span<const std::string_view> lines);
    // The list page's script element: "<script>", the function `onClickItem`
    // that opens the "I-" address of the tapped item's block (the first
    // element with an id, going up), the page's script, which hands it the
    // taps, and "</script>", each line ended.
    static std::string listPageScript(std::span<const std::string_view> script);
    // The script element, then the ends of the body and of the page.
    void endPageWithScript(std::string_view scriptElement);
    // The sentence of an empty list, in a block of the class
    // "list-empty"; nothing for "".
    void addEmptyListText(std::string_view text);
    // The line under an entry that waits to be saved, in a block of that
    // class, and the rules that draw it, the same in every theme.
    void addWaitingText(std::string_view className, std::string_view text);
    void writeWaitingRules(std::string_view blockClass, std::string_view textClass);
    // The font faces, every style of the configuration but section headings
    // and interface styles, then each selector's rule for every collection
    // and for each of its books with styles of its own. A style the edition
    // gave or changed is written as the program's own rule of that name, if
    // it has one, then only what of the edition's styles text
    // (`vellumry::listpage`): no edition can hide, move or add to what the
    // reader's list holds.
    void writeLibraryStyles(std::initializer_list<std::string_view> collectionSelectors);

private:
    // The text-only rule of the selector's style of the collection (or
    // book), else of its font and text direction.
    void addCollectionTextRule(std::string_view selector, const ALSBookCollection& collection, const ALSBook* book,
                               const ALSStylesInfo& stylesInfo, const ALCColorDefs& colorDefs, std::string_view theme);
    // The rule of the selectors with what of the declarations styles text,
    // then `ownEnd`; none for a selector of a pseudo-element or a rule with
    // nothing in it.
    void addEditionTextRule(const std::string& selectors, const ALCStyleDeclarations& declarations,
                            const ALCColorDefs& colorDefs, std::string_view theme, std::string_view ownEnd = {});

    ALSAppLibrary* mLibrary;
    std::string mLocale;
    int32_t mLayoutDirection = 0;
};
