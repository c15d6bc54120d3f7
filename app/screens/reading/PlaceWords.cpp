/*
 * Builds the translated phrases that name a book and chapter, and those that say why a collection
 * has nothing to show for them. The reasons are tried from the widest to the narrowest, and the
 * first that applies is the answer.
 */
#include "app/screens/reading/PlaceWords.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/navigation/BookOpenCheck.h"
#include "scripture/library/ALSBook.h"

#include <QCoreApplication>

#include <string>

namespace vellumry::reading {

QString placeName(const model::Book& book, int chapter) {
    const QString name = QString::fromStdString(book.labels().name());
    if (chapter <= 0) {
        return name;
    }
    const model::BookCollection* collection = book.bookCollection();
    const std::string number = std::to_string(chapter);
    // Both values go into one arg call, so a "%2" within a book's name is not taken for the
    // chapter's place.
    return QCoreApplication::translate("PlaceWords", "%1 %2")
        .arg(name, QString::fromStdString(collection != nullptr ? collection->convertNumerals(number) : number));
}

std::optional<QString> whyNothingBeside(const model::Book& book, int chapter, const model::BookCollection& beside,
                                        model::Book* same) {
    const QString bookName = QString::fromStdString(book.labels().name());
    const QString collection = QString::fromStdString(beside.name().empty() ? beside.id() : beside.name());
    if (same == nullptr) {
        return QCoreApplication::translate("PlaceWords", "%1 is not in %2.").arg(bookName, collection);
    }
    // Tested before the chapter, so a book that cannot be opened gives its own reason instead of
    // seeming to lack the chapter.
    if (!navigation::BookOpenCheck::opensQuietly(*same)) {
        return navigation::BookOpenCheck::whyNotOpened(*same, true);
    }
    ALSBook* core = same->getBook();
    if (core != nullptr && core->getChapter(chapter) != nullptr) {
        return std::nullopt;
    }
    // placeName gives the bare book name here, so the last message would wrongly say that the
    // whole book is absent.
    if (chapter <= 0) {
        return QCoreApplication::translate("PlaceWords", "The introduction to %1 is not in %2.")
            .arg(bookName, collection);
    }
    return QCoreApplication::translate("PlaceWords", "%1 is not in %2.").arg(placeName(book, chapter), collection);
}

} // namespace vellumry::reading
