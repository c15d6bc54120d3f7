#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The built-in table of the 91 book codes the system recognises (the USFM
// book identifiers), with each book's OSIS code, English name, canonical sort
// index, testament group ("OT", "NT", "DC"), subgroup and chapter count.
// Codes are looked up ignoring case.
class ALSBookCodes {
public:
    ALSBookCodes() = delete;

    static bool isRecognisedBookId(std::string_view code);
    // 1000 for a code that is not in the table, so unknown books sort last.
    static int32_t getSortIndexFromBookCode(std::string_view code);
    static std::string getGroupFromBookCode(std::string_view code);
    static std::string getSubGroupFromBookCode(std::string_view code);
    static std::string getEnglishBookNameFromBookCode(std::string_view code);
    // 0 for front and back matter and for unknown codes.
    static int32_t getNumChaptersFromBookCode(std::string_view code);
    // Empty for front and back matter; none for a code that is not in the
    // table.
    static std::optional<std::string> getOsisBookCodeFromWendrickBookCode(std::string_view code);

    static bool isOldTestamentBook(std::string_view code);
    static bool isNewTestamentBook(std::string_view code);
    static bool isDeuterocanonicalBook(std::string_view code);
    static bool isBibleBook(std::string_view code);

    // The code of the n-th book (from 1, in table order) of the group, which
    // is compared ignoring case; empty when there is no such book.
    static std::string getBookIdFromGroupBookNumber(std::string_view group, int32_t number);
    static std::string getBookIdFromOTBookNumber(int32_t number);
    static std::string getBookIdFromNTBookNumber(int32_t number);

    static std::vector<std::string> getRecognisedBookCodes();
};
