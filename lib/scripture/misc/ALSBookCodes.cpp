/*
 * Answers questions about a book from its code by looking it up in one fixed table. The lookups by
 * code go through findRow, which ignores case, and each gives its own fallback for a code that is
 * not there. Two other paths walk the table in row order: finding the nth book of a group, and
 * listing all the codes. Moving a row therefore changes book numbers as well as the order of that
 * list. The table is constant, so nothing has to be set up before a call.
 */
#include "scripture/misc/ALSBookCodes.h"

#include "common/utils/TextCompare.h"

#include <array>

namespace {

// The views point at string literals, which live as long as the program, so a row can be read at
// any time. The table's size is written out: too many rows fail to compile, while too few leave
// blank rows at the end that an empty code would match.
struct BookCodeRow {
    std::string_view code;
    // Empty for front and back matter such as FRT and GLO, which are still recognised codes.
    std::string_view osisCode;
    std::string_view englishName;
    // Rises down the table with room between the blocks: OT books take 11 to 49, DC books 80 to
    // 97, NT books 140 to 166 and back matter 500 to 504. Sorting by it puts the DC books between
    // the two testaments.
    int32_t sortIndex;
    // "OT", "DC" or "NT", and empty for front and back matter. The group tests compare these exact
    // capitals, so a new row must use the same spelling.
    std::string_view group;
    std::string_view subGroup;
    int32_t chapters; // 0 where the book has no fixed count
};

// The names, sort indexes, groups and chapter counts are this table's own and
// are kept exactly as they stand ("Habbakuk"; EST 16 and ESG 10 chapters).
constexpr std::array<BookCodeRow, 91> kBookCodes{{
    {"FRT", "", "", 1, "", "", 0},
    {"INT", "", "", 2, "", "", 0},
    {"GEN", "Gen", "Genesis", 11, "OT", "Pentateuch", 50},
    {"EXO", "Exod", "Exodus", 12, "OT", "Pentateuch", 40},
    {"LEV", "Lev", "Leviticus", 13, "OT", "Pentateuch", 27},
    {"NUM", "Num", "Numbers", 14, "OT", "Pentateuch", 36},
    {"DEU", "Deut", "Deuteronomy", 15, "OT", "Pentateuch", 34},
    {"JOS", "Josh", "Joshua", 16, "OT", "Historical", 24},
    {"JDG", "Judg", "Judges", 17, "OT", "Historical", 21},
    {"RUT", "Ruth", "Ruth", 18, "OT", "Historical", 4},
    {"1SA", "1Sam", "1 Samuel", 19, "OT", "Historical", 31},
    {"2SA", "2Sam", "2 Samuel", 20, "OT", "Historical", 25},
    {"1KI", "1Kgs", "1 Kings", 21, "OT", "Historical", 22},
    {"2KI", "2Kgs", "2 Kings", 22, "OT", "Historical", 25},
    {"1CH", "1Chr", "1 Chronicles", 23, "OT", "Historical", 29},
    {"2CH", "2Chr", "2 Chronicles", 24, "OT", "Historical", 36},
    {"EZR", "Ezra", "Ezra", 25, "OT", "Historical", 10},
    {"NEH", "Neh", "Nehemiah", 26, "OT", "Historical", 13},
    {"EST", "Esth", "Esther", 27, "OT", "Historical", 16},
    {"JOB", "Job", "Job", 28, "OT", "PoetryWisdom", 42},
    {"PSA", "Ps", "Psalms", 29, "OT", "PoetryWisdom", 150},
    {"PRO", "Prov", "Proverbs", 30, "OT", "PoetryWisdom", 31},
    {"ECC", "Eccl", "Ecclesiastes", 31, "OT", "PoetryWisdom", 14},
    {"SNG", "Song", "Song of Songs", 32, "OT", "PoetryWisdom", 8},
    {"ISA", "Isa", "Isaiah", 33, "OT", "MajorProphet", 66},
    {"JER", "Jer", "Jeremiah", 34, "OT", "MajorProphet", 52},
    {"LAM", "Lam", "Lamentations", 35, "OT", "MajorProphet", 5},
    {"EZK", "Ezek", "Ezekiel", 36, "OT", "MajorProphet", 48},
    {"DAN", "Dan", "Daniel", 37, "OT", "MajorProphet", 14},
    {"HOS", "Hos", "Hosea", 38, "OT", "MinorProphet", 14},
    {"JOL", "Joel", "Joel", 39, "OT", "MinorProphet", 4},
    {"AMO", "Amos", "Amos", 40, "OT", "MinorProphet", 9},
    {"OBA", "Obad", "Obadiah", 41, "OT", "MinorProphet", 1},
    {"JON", "Jonah", "Jonah", 42, "OT", "MinorProphet", 4},
    {"MIC", "Mic", "Micah", 43, "OT", "MinorProphet", 7},
    {"NAM", "Nah", "Nahum", 44, "OT", "MinorProphet", 3},
    {"HAB", "Hab", "Habbakuk", 45, "OT", "MinorProphet", 3},
    {"ZEP", "Zeph", "Zephaniah", 46, "OT", "MinorProphet", 3},
    {"HAG", "Hag", "Haggai", 47, "OT", "MinorProphet", 2},
    {"ZEC", "Zech", "Zechariah", 48, "OT", "MinorProphet", 14},
    {"MAL", "Mal", "Malachi", 49, "OT", "MinorProphet", 4},
    {"TOB", "Tob", "Tobit", 80, "DC", "Deuterocanonical", 14},
    {"JDT", "Jdt", "Judith", 81, "DC", "Deuterocanonical", 16},
    {"ESG", "EsthGr", "Greek Esther", 82, "DC", "Deuterocanonical", 10},
    {"WIS", "Wis", "Wisdom", 83, "DC", "Deuterocanonical", 19},
    {"SIR", "Sir", "Sirach", 84, "DC", "Deuterocanonical", 51},
    {"BAR", "Bar", "Baruch", 85, "DC", "Deuterocanonical", 6},
    {"LJE", "EpJer", "Letter of Jeremiah", 86, "DC", "Deuterocanonical", 1},
    {"S3Y", "PsAzar", "Prayer of Azariah", 87, "DC", "Deuterocanonical", 1},
    {"SUS", "Sus", "Susanna", 88, "DC", "Deuterocanonical", 1},
    {"BEL", "Bel", "Bel and the Dragon", 89, "DC", "Deuterocanonical", 1},
    {"1MA", "1Macc", "1 Maccabees", 90, "DC", "Deuterocanonical", 16},
    {"2MA", "2Macc", "2 Maccabees", 91, "DC", "Deuterocanonical", 15},
    {"1ES", "1Esd", "1 Esdras", 92, "DC", "Deuterocanonical", 9},
    {"MAN", "PrMan", "Prayer of Manasseh", 93, "DC", "Deuterocanonical", 1},
    {"PS2", "AddPs", "Psalm 151", 94, "DC", "Deuterocanonical", 1},
    {"3MA", "3Macc", "3 Maccabees", 95, "DC", "Deuterocanonical", 7},
    {"2ES", "2Esd", "2 Esdras", 96, "DC", "Deuterocanonical", 16},
    {"4MA", "4Macc", "4 Maccabees", 97, "DC", "Deuterocanonical", 18},
    {"MAT", "Matt", "Matthew", 140, "NT", "Gospel", 28},
    {"MRK", "Mark", "Mark", 141, "NT", "Gospel", 16},
    {"LUK", "Luke", "Luke", 142, "NT", "Gospel", 24},
    {"JHN", "John", "John", 143, "NT", "Gospel", 21},
    {"ACT", "Acts", "Acts", 144, "NT", "Acts", 28},
    {"ROM", "Rom", "Romans", 145, "NT", "PaulineEpistle", 16},
    {"1CO", "1Cor", "1 Corinthians", 146, "NT", "PaulineEpistle", 16},
    {"2CO", "2Cor", "2 Corinthians", 147, "NT", "PaulineEpistle", 13},
    {"GAL", "Gal", "Galatians", 148, "NT", "PaulineEpistle", 6},
    {"EPH", "Eph", "Ephesians", 149, "NT", "PaulineEpistle", 6},
    {"PHP", "Phil", "Philippians", 150, "NT", "PaulineEpistle", 4},
    {"COL", "Col", "Colossians", 151, "NT", "PaulineEpistle", 4},
    {"1TH", "1Thess", "1 Thessalonians", 152, "NT", "PaulineEpistle", 5},
    {"2TH", "2Thess", "2 Thessalonians", 153, "NT", "PaulineEpistle", 3},
    {"1TI", "1Tim", "1 Timothy", 154, "NT", "PaulineEpistle", 6},
    {"2TI", "2Tim", "2 Timothy", 155, "NT", "PaulineEpistle", 4},
    {"TIT", "Titus", "Titus", 156, "NT", "PaulineEpistle", 3},
    {"PHM", "Phlm", "Philemon", 157, "NT", "PaulineEpistle", 1},
    {"HEB", "Heb", "Hebrews", 158, "NT", "GeneralEpistle", 13},
    {"JAS", "Jas", "James", 159, "NT", "GeneralEpistle", 5},
    {"1PE", "1Pet", "1 Peter", 160, "NT", "GeneralEpistle", 5},
    {"2PE", "2Pet", "2 Peter", 161, "NT", "GeneralEpistle", 3},
    {"1JN", "1John", "1 John", 162, "NT", "GeneralEpistle", 5},
    {"2JN", "2John", "2 John", 163, "NT", "GeneralEpistle", 1},
    {"3JN", "3John", "3 John", 164, "NT", "GeneralEpistle", 1},
    {"JUD", "Jude", "Jude", 165, "NT", "GeneralEpistle", 1},
    {"REV", "Rev", "Revelation", 166, "NT", "Revelation", 22},
    {"BAK", "", "Back Matter", 500, "", "", 0},
    {"CNC", "", "Concordance", 501, "", "", 0},
    {"GLO", "", "Glossary", 502, "", "", 0},
    {"TDX", "", "Topical Index", 503, "", "", 0},
    {"NDX", "", "Names Index", 504, "", "", 0},
}};

// Greater than every index in the table, whose last is 504, so books with unknown codes sort after
// all the known ones.
constexpr int32_t kUnknownSortIndex = 1000;

// Walks the rows and answers the first whose code matches, so "gen" finds GEN. A second row with
// the same code would never be found. The pointer leads into the constant table: it stays valid,
// must not be freed, and is nullptr for an unknown code, which callers have to test before reading
// a field.
const BookCodeRow* findRow(std::string_view code) {
    for (const auto& row : kBookCodes) {
        if (vellumry::equalsIgnoreCase(row.code, code)) {
            return &row;
        }
    }
    return nullptr;
}

// The code may be in either case, but the group must match exactly. An unknown code belongs to no
// group.
bool isInGroup(std::string_view code, std::string_view group) {
    const auto* row = findRow(code);
    return row != nullptr && row->group == group;
}

} // namespace

// True for each row of the table, so FRT and GLO count as well as the books of the Bible;
// isBibleBook is the narrower test.
bool ALSBookCodes::isRecognisedBookId(std::string_view code) {
    return findRow(code) != nullptr;
}

// MAT gives 140 and an unknown code 1000. Unknown codes all tie, so this index alone sets no order
// among them.
int32_t ALSBookCodes::getSortIndexFromBookCode(std::string_view code) {
    const auto* row = findRow(code);
    return row != nullptr ? row->sortIndex : kUnknownSortIndex;
}

// An empty answer means either an unknown code or a row without a group, such as INT;
// isRecognisedBookId tells the two apart.
std::string ALSBookCodes::getGroupFromBookCode(std::string_view code) {
    const auto* row = findRow(code);
    return row != nullptr ? std::string(row->group) : std::string();
}

std::string ALSBookCodes::getSubGroupFromBookCode(std::string_view code) {
    const auto* row = findRow(code);
    return row != nullptr ? std::string(row->subGroup) : std::string();
}

// Can be empty for a recognised code too, as FRT and INT have no name, so a caller that shows the
// name needs its own fallback.
std::string ALSBookCodes::getEnglishBookNameFromBookCode(std::string_view code) {
    const auto* row = findRow(code);
    return row != nullptr ? std::string(row->englishName) : std::string();
}

// 0 stands for an unknown code as well as for a book without a fixed count, so it must not be read
// as a book known to have no chapters.
int32_t ALSBookCodes::getNumChaptersFromBookCode(std::string_view code) {
    const auto* row = findRow(code);
    return row != nullptr ? row->chapters : 0;
}

// Unlike the other text lookups, this one separates the two cases: none for an unknown code, but a
// present, empty string for a row without such a code, as with GLO. Testing only for presence
// therefore does not ensure a usable code.
std::optional<std::string> ALSBookCodes::getOsisBookCodeFromWendrickBookCode(std::string_view code) {
    const auto* row = findRow(code);
    if (row == nullptr) {
        return std::nullopt;
    }
    return std::string(row->osisCode);
}

bool ALSBookCodes::isOldTestamentBook(std::string_view code) {
    return isInGroup(code, "OT");
}

bool ALSBookCodes::isNewTestamentBook(std::string_view code) {
    return isInGroup(code, "NT");
}

bool ALSBookCodes::isDeuterocanonicalBook(std::string_view code) {
    return isInGroup(code, "DC");
}

// Counts the DC books in, so TOB is accepted while GLO and FRT are not. Reading the row once
// avoids walking the table again for each of the three groups.
bool ALSBookCodes::isBibleBook(std::string_view code) {
    const auto* row = findRow(code);
    return row != nullptr && (row->group == "NT" || row->group == "OT" || row->group == "DC");
}

// Numbers count from 1 within the group, in row order and not by sort index. "NT" and 4 pass MAT,
// MRK and LUK and answer JHN; "OT" and 40 answer an empty string, as that group has 39 rows. Here
// the group is matched ignoring case, unlike in isInGroup.
std::string ALSBookCodes::getBookIdFromGroupBookNumber(std::string_view group, int32_t number) {
    if (number < 1) {
        return {};
    }
    int32_t count = 0;
    for (const auto& row : kBookCodes) {
        // The order of the two tests matters: the count may go up only for a row of the group, so
        // the increment has to stand after the group test.
        if (vellumry::equalsIgnoreCase(row.group, group) && ++count == number) {
            return std::string(row.code);
        }
    }
    return {};
}

std::string ALSBookCodes::getBookIdFromOTBookNumber(int32_t number) {
    return getBookIdFromGroupBookNumber("OT", number);
}

// Starts again at 1 for MAT and ends at 27 for REV; numbers do not carry on from the OT books.
std::string ALSBookCodes::getBookIdFromNTBookNumber(int32_t number) {
    return getBookIdFromGroupBookNumber("NT", number);
}

// Gives copies of the codes in table order, front and back matter included, so a caller that wants
// only Bible books has to filter the list with isBibleBook.
std::vector<std::string> ALSBookCodes::getRecognisedBookCodes() {
    std::vector<std::string> codes;
    codes.reserve(kBookCodes.size());
    for (const auto& row : kBookCodes) {
        codes.emplace_back(row.code);
    }
    return codes;
}
