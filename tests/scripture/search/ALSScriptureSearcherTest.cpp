#include "scripture/search/ALSScriptureSearcher.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCSearchParameters.h"
#include "common/utils/Log.h"
#include "common/utils/Regex.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/search/ALSSearchInitiator.h"
#include "scripture/search/ALSSearchResult.h"
#include "scripture/search/SearchPatternCache.h"
#include "scripture/search/SearchableText.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace {

// Books kept as USFM text and read on request, with a record of what the
// searcher asked for.
class FakeInitiator : public ALSSearchInitiator {
public:
    explicit FakeInitiator(ALSAppLibrary& library) : mLibrary(&library), writer(library, ALCExportType::APP) {}

    void onFoundResult(ALSSearchResult* result) override {
        if (result == nullptr) {
            ++bookStarts;
            return;
        }
        results.push_back(*result);
        if (onResult) {
            onResult();
        }
    }
    ALSDisplayWriter* getDisplayWriter() override { return &writer; }
    vellumry::Result loadBook(ALSBookCollection& /*collection*/, ALSBook& book) override {
        booksLoaded.push_back(book.getBookId());
        const auto text = texts.find(book.getBookId());
        if (text == texts.end()) {
            return vellumry::Result::failed(book.getBookId() + ".SFM", "the file is missing or cannot be read");
        }
        ALSSfmParser(*mLibrary).loadBookFromStringList(vellumry::splitSfmLines(text->second), book);
        return {};
    }
    void onBookNotSearched(const ALSBook& book, const vellumry::Result& why) override {
        notSearched.emplace_back(book.getBookId(), why.describe());
    }
    void loadChapter(ALSBookCollection& /*collection*/, ALSBook& /*book*/, ALSChapter& /*chapter*/) override {
        ++chaptersLoaded;
    }

    void reset() {
        results.clear();
        booksLoaded.clear();
        bookStarts = 0;
        chaptersLoaded = 0;
        onResult = nullptr;
    }

    int callCount() const {
        return bookStarts + static_cast<int>(results.size() + booksLoaded.size()) + chaptersLoaded;
    }

    ALSAppLibrary* mLibrary;
    ALSDisplayWriter writer;
    std::map<std::string, std::string> texts;
    std::vector<ALSSearchResult> results;
    std::vector<std::string> booksLoaded;
    // The books told as not searched, with the reason described.
    std::vector<std::pair<std::string, std::string>> notSearched;
    int bookStarts = 0;
    int chaptersLoaded = 0;
    std::function<void()> onResult;
};

// The plain-word expression the search task builds from typed text.
std::string wholeWord(std::string_view text) {
    return R"(()(?<![\p{L}\p{M}\p{N}])()" + vellumry::Regex::quote(text) + R"()(?![\p{L}\p{M}\p{N}])())";
}

class Searcher : public ::testing::Test {
protected:
    Searcher() : library(""), initiator(library), searcher(initiator) {
        ALSBookCollection& collection = library.addBookCollection("C01");
        for (const char* id : {"GEN", "EXO", "LEV"}) {
            collection.addBook(id);
        }
        searcher.setLibrary(&library);
    }

    void search(std::string_view expression, bool wholeWords = true, bool accents = true) {
        parameters = std::make_shared<ALCSearchParameters>();
        parameters->setSearchRegEx(expression);
        parameters->setMatchWholeWords(wholeWords);
        parameters->setMatchAccents(accents);
        parameters->setSearchOptions(66);
        library.setSearchParams(parameters);
        searcher.search();
    }

    std::vector<std::string> contexts() const {
        std::vector<std::string> found;
        for (const ALSSearchResult& result : initiator.results) {
            found.push_back(result.getReference()->getVerseRange() + "|" + result.getContext());
        }
        return found;
    }

    ALSAppLibrary library;
    FakeInitiator initiator;
    ALSScriptureSearcher searcher;
    std::shared_ptr<ALCSearchParameters> parameters;
};

constexpr const char* kGenesis = "\\id GEN\n"
                                 "\\c 1\n"
                                 "\\s Light heading\n"
                                 "\\p\n"
                                 "\\v 1 The light\\f + \\ft a light note\\f* shines.\n"
                                 "\\rem light in a comment\n"
                                 "\\v 2 light light, light  light\n"
                                 "\\v 3 \\wj “Light”\\wj* and light; done. Lighthouse.\n";

} // namespace

TEST_F(Searcher, elements_areMarkedByWholeWordsWithTheirVerse) {
    initiator.texts["GEN"] = kGenesis;
    search(wholeWord("light"));
    // The heading, the comment and the note are not searched; words stand
    // between any characters but letters, marks and digits; both words of
    // "light light" are marked; character styles are removed from contexts,
    // and blanks stand as a page shows them, one for a run.
    EXPECT_EQ(contexts(), (std::vector<std::string>{
                              "1|The <b><u>light</u></b> shines.",
                              "2|<b><u>light</u></b> <b><u>light</u></b>, <b><u>light</u></b> <b><u>light</u></b>",
                              "3|“<b><u>Light</u></b>” and <b><u>light</u></b>; done. Lighthouse.",
                          }));
    EXPECT_EQ(parameters->getNumMatches(), 7);
    EXPECT_EQ(initiator.results.front().getReference()->getBookId(), "GEN");
    EXPECT_EQ(initiator.results.front().getReference()->getChapterNumber(), 1);
    EXPECT_EQ(initiator.bookStarts, 3);
}

TEST_F(Searcher, markupIsNeverFound_andTextAcrossItIs) {
    initiator.texts["GEN"] =
        "\\id GEN\n\\c 1\n\\p\n"
        "\\v 1 Jesus answered him, \\wj “Most certainly,\\wj*\\f + \\ft “Most\\f* \\add it\\add* is.\n"
        "\\v 2 We add one \\w word|strong=\"H1\"\\w* \\qt-s |who=\"x\"\\*here.\\qt-e\\*\n";
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        // The text as the page shows it, a marker between its words.
        {"answered him, “Most", {"1|Jesus <b><u>answered him, “Most</u></b> certainly, it is."}},
        {"certainly, it", {"1|Jesus answered him, “Most <b><u>certainly, it</u></b> is."}},
        // Marker names, attributes and notes are no words of the text.
        {"add", {"2|We <b><u>add</u></b> one word here."}},
        {"wj", {}},
        {"strong", {}},
        {"who", {}},
        {"ft", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        initiator.reset();
        parameters = std::make_shared<ALCSearchParameters>();
        parameters->setSearchText(c.typed);
        parameters->setSearchRegEx(ALSScriptureSearcher::getLiteralPattern(c.typed, true));
        parameters->setMatchWholeWords(true);
        parameters->setMatchAccents(true);
        parameters->setSearchOptions(66);
        library.setSearchParams(parameters);
        searcher.search();
        EXPECT_EQ(contexts(), c.found);
    }
}

TEST_F(Searcher, preparedTextKept_findsWhatAFreshSearchFindsWithoutReadingAgain) {
    initiator.texts = {{"GEN", kGenesis},
                       {"EXO", "\\id EXO\n\\c 1\n\\p\n\\v 1 light \\wj Light\\wj*\n"},
                       {"LEV", "\\id LEV\n\\c 1\n\\p\n\\v 1 darkness\n"}};
    search(wholeWord("light"));
    const std::vector<std::string> fresh = contexts();
    ASSERT_FALSE(fresh.empty());

    vellumry::search::SearchTextCache cache;
    searcher.setSearchTextCache(&cache);
    for (int round = 0; round < 2; ++round) {
        initiator.reset();
        search(wholeWord("light"));
        EXPECT_EQ(contexts(), fresh) << round;
        // The first round reads and keeps every book's text, the released
        // books too; the second reads none.
        EXPECT_EQ(initiator.booksLoaded.size(), round == 0 ? 3U : 0U) << round;
        EXPECT_EQ(initiator.bookStarts, 3) << round;
    }
    EXPECT_FALSE(library.getFirstBookCollection()->getBook("GEN")->isLoaded());
    EXPECT_EQ(cache.size(), 3U);

    // A search paused before a book's last chapter keeps no part of it.
    vellumry::search::SearchTextCache partial;
    searcher.setSearchTextCache(&partial);
    initiator.texts["GEN"] = "\\id GEN\n\\c 1\n\\p\n\\v 1 light\n\\c 2\n\\p\n\\v 1 light\n";
    initiator.reset();
    initiator.onResult = [this] { searcher.setPaused(true); };
    search(wholeWord("light"));
    searcher.setPaused(false);
    EXPECT_EQ(partial.find("GEN"), nullptr);
}

TEST_F(Searcher, bookThatCannotBeRead_isToldAndKeptNowhere_soTheNextSearchReadsIt) {
    vellumry::search::SearchTextCache cache;
    searcher.setSearchTextCache(&cache);
    // Exodus has no file; Leviticus's file holds no chapter.
    initiator.texts = {{"GEN", kGenesis}, {"LEV", ""}};
    search(wholeWord("light"));
    ASSERT_FALSE(initiator.results.empty());
    const std::vector<std::pair<std::string, std::string>> told = {
        {"EXO", "EXO.SFM: the file is missing or cannot be read"}, {"LEV", ""}};
    EXPECT_EQ(initiator.notSearched, told);
    EXPECT_EQ(initiator.bookStarts, 3);
    EXPECT_EQ(cache.size(), 1U);
    EXPECT_EQ(cache.find("EXO"), nullptr);
    EXPECT_EQ(cache.find("LEV"), nullptr);

    // Its file back, Exodus is read and searched by the next search.
    initiator.texts["EXO"] = "\\id EXO\n\\c 2\n\\p\n\\v 4 light\n";
    initiator.reset();
    initiator.notSearched.clear();
    search(wholeWord("light"));
    EXPECT_EQ(initiator.booksLoaded, (std::vector<std::string>{"EXO", "LEV"}));
    ASSERT_FALSE(initiator.results.empty());
    EXPECT_EQ(initiator.results.back().getReference()->getBookId(), "EXO");
    EXPECT_EQ(initiator.notSearched, (std::vector<std::pair<std::string, std::string>>{{"LEV", ""}}));
    EXPECT_NE(cache.find("EXO"), nullptr);
}

TEST_F(Searcher, repeatedSearch_takesWorkInStepWithTheText) {
    // Each shape at one, two and four times its size: the pieces visited,
    // bytes prepared, scanned and marked may only double and quadruple.
    // Words that almost match, words that match everywhere, one long piece
    // full of them, and text beyond ASCII that the expression searches.
    const std::vector<std::pair<const char*, std::string>> shapes = {
        {"many verses", "\\v 1 the light of the world and other things\n"},
        {"one long verse", "thethe the other \\wj the\\wj* "},
        {"no match anywhere", "\\v 2 nothing at all here\\f + \\ft the\\f*\n"},
        {"letters beyond ASCII", "\\v 3 caf\xC3\xA9 the th\xC3\xA9\n"},
    };
    for (const auto& [name, unit] : shapes) {
        SCOPED_TRACE(name);
        std::vector<std::size_t> steps;
        for (const std::size_t copies : {500U, 1000U, 2000U}) {
            std::string book = "\\id GEN\n\\c 1\n\\p\n\\v 1 ";
            for (std::size_t i = 0; i < copies; ++i) {
                book += unit;
            }
            ALSAppLibrary own("");
            own.addBookCollection("C01").addBook("GEN");
            FakeInitiator ownInitiator(own);
            ownInitiator.texts["GEN"] = book;
            ALSScriptureSearcher measured(ownInitiator);
            measured.setLibrary(&own);
            vellumry::search::SearchTextCache cache;
            measured.setSearchTextCache(&cache);
            auto searchFor = [&own, &measured](const std::string& typed) {
                auto typedParameters = std::make_shared<ALCSearchParameters>();
                typedParameters->setSearchText(typed);
                typedParameters->setSearchRegEx(ALSScriptureSearcher::getLiteralPattern(typed, true));
                typedParameters->setMatchWholeWords(true);
                typedParameters->setMatchAccents(false);
                typedParameters->setSearchOptions(66);
                own.setSearchParams(typedParameters);
                measured.search();
            };
            vellumry::WorkMeter meter;
            measured.setWorkMeter(&meter);
            searchFor("the"); // the first search prepares the text
            searchFor("the");
            searchFor("caf\xC3\xA9");
            steps.push_back(meter.steps());
        }
        EXPECT_GT(steps[0], 500U);
        EXPECT_LE(steps[1], 2 * steps[0] + 64) << steps[0];
        EXPECT_LE(steps[2], 4 * steps[0] + 64) << steps[0];
    }
}

TEST_F(Searcher, withoutWholeWords_aWordInsideAnotherIsFound) {
    initiator.texts["GEN"] = kGenesis;
    search("(" + vellumry::Regex::quote("LIGHTHOUSE") + ")", false);
    EXPECT_EQ(contexts(), std::vector<std::string>{"3|“Light” and light; done. <b><u>Lighthouse</u></b>."});
}

TEST_F(Searcher, booksLoadedForTheSearch_areReleasedUnlessKept) {
    initiator.texts = {{"GEN", kGenesis}, {"EXO", "\\id EXO\n\\c 1\n\\p\n\\v 1 light\n"}};
    ALSBook& genesis = *library.getFirstBookCollection()->getBook("GEN");
    initiator.loadBook(*library.getFirstBookCollection(), genesis);
    initiator.booksLoaded.clear();

    search(wholeWord("light"));
    EXPECT_EQ(initiator.booksLoaded, (std::vector<std::string>{"EXO", "LEV"}));
    EXPECT_TRUE(genesis.isLoaded());
    EXPECT_FALSE(library.getFirstBookCollection()->getBook("EXO")->isLoaded());

    searcher.setKeepLoadedBooks(true);
    search(wholeWord("light"));
    EXPECT_TRUE(library.getFirstBookCollection()->getBook("EXO")->isLoaded());
    initiator.booksLoaded.clear();
    search(wholeWord("light"));
    EXPECT_EQ(initiator.booksLoaded, std::vector<std::string>{"LEV"}); // LEV has no text to keep
}

TEST_F(Searcher, pause_stopsTheSearchAtOnce) {
    initiator.texts = {{"GEN", kGenesis}, {"EXO", "\\id EXO\n\\c 1\n\\p\n\\v 1 light\n"}};
    // Paused at the first hit: the element loop ends there, and no later book
    // is loaded or announced.
    initiator.onResult = [this] { searcher.setPaused(true); };
    search(wholeWord("light"));
    EXPECT_EQ(initiator.results.size(), 1U);
    EXPECT_EQ(initiator.booksLoaded, std::vector<std::string>{"GEN"});
    EXPECT_EQ(initiator.bookStarts, 1);

    // The flag stays until cleared: a new search searches nothing.
    initiator.reset();
    search(wholeWord("light"));
    EXPECT_EQ(initiator.callCount(), 0);
    searcher.setPaused(false);
    search(wholeWord("light"));
    EXPECT_EQ(initiator.bookStarts, 3);
}

TEST_F(Searcher, invalidExpression_callsTheInitiatorNever) {
    initiator.texts["GEN"] = kGenesis;
    const vellumry::log::Capture log;
    for (const char* invalid : {"(", "[a-", "a{2,1}", "\\"}) {
        search(invalid);
        EXPECT_EQ(initiator.callCount(), 0) << invalid;
    }
}

TEST_F(Searcher, textThatFoldsToNothing_searchesNothing) {
    // The literal pattern of an empty text matches everywhere; a search
    // given it, as a text of accents alone becomes once folded, finds nothing.
    initiator.texts["GEN"] = kGenesis;
    for (const bool wholeWords : {true, false}) {
        initiator.reset();
        parameters = std::make_shared<ALCSearchParameters>();
        parameters->setSearchText("\xCC\x81");
        parameters->setSearchRegEx(ALSScriptureSearcher::getLiteralPattern("", wholeWords));
        parameters->setMatchWholeWords(wholeWords);
        parameters->setMatchAccents(false);
        parameters->setSearchOptions(66);
        library.setSearchParams(parameters);
        searcher.search();
        EXPECT_EQ(initiator.callCount(), 0);
    }
}

TEST_F(Searcher, chapterStoredAsHtml_isSearchedWithoutItsHeadAndTags) {
    ALSBook& genesis = *library.getFirstBookCollection()->getBook("GEN");
    ALSChapter& chapter = genesis.getOrAddChapter(2);
    chapter.setContentHtml(R"(<html><head><title>light</title></head><body><p class="x">The light</p>)"
                           R"(<h1>light</h1></body></html>)");
    searcher.setKeepLoadedBooks(true); // the chapter made here is no file to read again
    search(wholeWord("light"));
    ASSERT_EQ(initiator.results.size(), 1U);
    EXPECT_FALSE(initiator.results[0].getReference()->hasVerse());
    EXPECT_EQ(initiator.results[0].getReference()->getChapterNumber(), 2);
    // Tags with a digit in their name are not taken for tags.
    EXPECT_EQ(initiator.results[0].getContext(), "The <b><u>light</u></b><h1><b><u>light</u></b></h1>");
}

TEST_F(Searcher, accents_areFoldedByTheSettings) {
    struct Case {
        const char* settings; // nullptr: the configuration's default
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {nullptr, "café à Noël", "cafe a Noël"},
        {nullptr, "cafe\xCC\x81 e\xCC\x80\xCC\x82", "cafe e"},
        {nullptr, "plain text", "plain text"},
        // Escapes in pairs stand for the characters they name.
        {R"(\u00e9>e ö>o \u0308)", "été ö o\xCC\x88", "ete o o"},
        {R"(\u00E9>\u0065)", "é", "e"},
        {"", "café", "café"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ALSAppLibrary own("");
        if (c.settings != nullptr) {
            own.getConfig().getFeatures().setValue("search-accents-to-remove", c.settings);
        }
        FakeInitiator ownInitiator(own);
        ALSScriptureSearcher folding(ownInitiator);
        folding.setLibrary(&own);
        folding.initAccentPatterns();
        EXPECT_EQ(folding.removeAccents(c.text), c.folded);
    }
    // Settings read again replace the earlier ones whole.
    ALSAppLibrary own("");
    FakeInitiator ownInitiator(own);
    ALSScriptureSearcher folding(ownInitiator);
    folding.setLibrary(&own);
    own.getConfig().getFeatures().setValue("search-accents-to-remove", R"(\u0308 é>e)");
    folding.initAccentPatterns();
    own.getConfig().getFeatures().setValue("search-accents-to-remove", "");
    folding.initAccentPatterns();
    EXPECT_EQ(folding.removeAccents("o\xCC\x88 é"), "o\xCC\x88 é");
}

TEST_F(Searcher, accentsIgnored_foldTheBookText) {
    initiator.texts["GEN"] = "\\id GEN\n\\c 1\n\\p\n\\v 1 Le café et le cafe\n";
    search(wholeWord("cafe"), true, false);
    EXPECT_EQ(contexts(), std::vector<std::string>{"1|Le <b><u>cafe</u></b> et le <b><u>cafe</u></b>"});
    initiator.results.clear();
    search(wholeWord("cafe"), true, true);
    EXPECT_EQ(contexts(), std::vector<std::string>{"1|Le café et le <b><u>cafe</u></b>"});
}

TEST_F(Searcher, longContexts_areCutToThePhrasesOfTheMatches) {
    const std::string mark = "<b><u>x</u></b>"; // 15 characters
    struct Case {
        std::string text;
        std::string reduced;
    };
    const std::string hundred = mark + std::string(85, 'a');
    const std::string phrases = std::string(40, 'a') + ". Second " + mark + std::string(40, 'b') + "! Third " +
                                std::string(40, 'c') + "?";
    const Case cases[] = {
        {hundred, hundred},
        {hundred + "a", hundred + "a"},
        {phrases, " Second " + mark + std::string(40, 'b') + "!"},
        // A match in the first phrase keeps the start; one in the last keeps the end.
        {mark + std::string(90, 'a') + ". tail " + std::string(20, 'z'), mark + std::string(90, 'a') + "."},
        {std::string(60, 'a') + ". " + std::string(40, 'b') + mark, " " + std::string(40, 'b') + mark},
        // A phrase end as the first character does not count; beside other
        // characters beyond ASCII one does.
        {"." + std::string(99, 'a') + mark, "." + std::string(99, 'a') + mark},
        {"é.é" + std::string(99, 'a') + mark + "é!é", "é" + std::string(99, 'a') + mark + "é!"},
    };
    // Phrase ends all in ASCII are found among the bytes, others by
    // decoding: both ways cut alike.
    for (const char* ends : {".?!", ".?!\u3002"}) {
        searcher.setPhraseEndingChars(ends);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(searcher.getReducedLengthContextString(cases[i].text), cases[i].reduced) << ends << i;
        }
    }
    const std::string ideographic = std::string(60, 'a') + "\u3002" + std::string(40, 'b') + mark + "\u3002z";
    EXPECT_EQ(searcher.getReducedLengthContextString(ideographic), std::string(40, 'b') + mark + "\u3002");
    searcher.setPhraseEndingChars(".?!");
    // Characters, not bytes, are counted.
    std::string accented = mark;
    for (int i = 0; i < 85; ++i) {
        accented += "é";
    }
    accented += ".x";
    EXPECT_EQ(searcher.getReducedLengthContextString(accented), accented.substr(0, accented.size() - 1));
    const std::string exactly = mark + std::string(84, 'a') + "é";
    EXPECT_EQ(searcher.getReducedLengthContextString(exactly), exactly);
}

TEST_F(Searcher, plainTextFinder_findsWhatTheExpressionFinds) {
    // Typed ASCII text is found in plain text without the expression. Book
    // text where ignoring case reaches beyond ASCII (the Kelvin sign, a long
    // s, a ligature, accents) must be left to the expression, and the signs
    // around words must bound them as the expression's classes do: "µ" is a
    // letter, "²" a digit, the word joiner and "_" are neither.
    initiator.texts["GEN"] = "\\id GEN\n\\c 1\n\\p\n"
                             "\\v 1 \xE2\x84\xAAing and KING and king.\n"
                             "\\v 2 Mo\xC5\xBF" "es and MOSES, “moses”—\n"
                             "\\v 3 \xEF\xAC\x81re and FIRE\n"
                             "\\v 4 caf\xC3\xA9 and CAFE\n"
                             "\\v 5 nothing here aaaaa\n"
                             "\\v 6 \xC2\xB5the \xC2\xB2the the\xC2\xB2 \xC2\xAAthe the\xE2\x81\xA0THE _the_\n"
                             "\\v 7 the1 1the THE's the\xCC\x81 ends with the\n"
                             "\\v 8 the the\xEF\xBF\xBD the\n";
    for (const char* typed : {"king", "moses", "fire", "cafe", "café", "here", "nothing here", "absent", "the", "THE",
                              "1", "s", "'", "aa"}) {
        for (const bool wholeWords : {true, false}) {
            for (const bool accents : {true, false}) {
                SCOPED_TRACE(std::string(typed) + " " + std::to_string(wholeWords) + std::to_string(accents));
                const std::string expression = ALSScriptureSearcher::getLiteralPattern(typed, wholeWords);
                initiator.reset();
                search(expression, wholeWords, accents); // no search text: the expression alone
                const std::vector<std::string> slow = contexts();
                const int slowMatches = parameters->getNumMatches();
                if (std::string_view(typed) == "king" && !wholeWords) {
                    // The expression itself ignores case beyond ASCII.
                    ASSERT_FALSE(slow.empty());
                    EXPECT_EQ(slow.front(), "1|<b><u>\xE2\x84\xAAing</u></b> and <b><u>KING</u></b> and "
                                            "<b><u>king</u></b>.");
                }
                initiator.reset();
                parameters = std::make_shared<ALCSearchParameters>();
                parameters->setSearchText(typed);
                parameters->setSearchRegEx(expression);
                parameters->setMatchWholeWords(wholeWords);
                parameters->setMatchAccents(accents);
                parameters->setSearchOptions(66);
                library.setSearchParams(parameters);
                searcher.search();
                EXPECT_EQ(contexts(), slow);
                EXPECT_EQ(parameters->getNumMatches(), slowMatches);
            }
        }
    }
}

TEST_F(Searcher, plainTextFinder_cutsLongContextsAsTheExpressionDoes) {
    // The plain-text finder cuts a context before it marks the matches; the
    // expression marks the whole text first. Verses around the context's
    // limit (the marks count, and characters rather than bytes), with
    // phrase ends before, between and after the matches, and many matches.
    std::string book = "\\id GEN\n\\c 1\n\\p\n";
    int verse = 0;
    const auto add = [&book, &verse](const std::string& text) {
        book += "\\v " + std::to_string(++verse) + " " + text + "\n";
    };
    for (std::size_t pad = 74; pad <= 90; ++pad) {
        add(std::string(pad, 'x') + " the end");
        add("\xE2\x80\x9C" + std::string(pad - 4, 'y') + "\xE2\x80\x9D the end. More");
    }
    add("First. Second the third! Fourth? The fifth, the sixth. Seventh the end " + std::string(60, 'z') + ". After");
    add(std::string(110, 'w') + ". the");
    add("the." + std::string(110, 'v') + "! the? tail");
    add(".the" + std::string(120, 'u'));
    add("x x x x x x x x x x x x x. x x");
    add("No phrase end at all, only words before the word and after the word on and on for well over a hundred");
    initiator.texts["GEN"] = book;
    searcher.setPhraseEndingChars(".?!");
    for (const char* typed : {"the", "end", "x", "the end", "more"}) {
        for (const bool wholeWords : {true, false}) {
            SCOPED_TRACE(std::string(typed) + " " + std::to_string(wholeWords));
            const std::string expression = ALSScriptureSearcher::getLiteralPattern(typed, wholeWords);
            initiator.reset();
            search(expression, wholeWords, true); // no search text: the expression alone
            const std::vector<std::string> marked = contexts();
            ASSERT_FALSE(marked.empty());
            initiator.reset();
            parameters = std::make_shared<ALCSearchParameters>();
            parameters->setSearchText(typed);
            parameters->setSearchRegEx(expression);
            parameters->setMatchWholeWords(wholeWords);
            parameters->setMatchAccents(true);
            parameters->setSearchOptions(66);
            library.setSearchParams(parameters);
            searcher.search();
            EXPECT_EQ(contexts(), marked);
        }
    }
}

TEST_F(Searcher, patternCache_keepsTheExpressionAndAccentTablesForTheNextSearch) {
    initiator.texts["GEN"] = kGenesis;
    library.getConfig().getFeatures().setValue("search-accents-to-remove", "\\u0301");
    vellumry::search::SearchPatternCache cache;
    std::vector<std::vector<std::string>> found;
    for (int round = 0; round < 3; ++round) {
        // A searcher for each search, as the search task makes one.
        ALSScriptureSearcher fresh(initiator);
        fresh.setLibrary(&library);
        fresh.setPatternCache(&cache);
        initiator.reset();
        parameters = std::make_shared<ALCSearchParameters>();
        parameters->setSearchRegEx(wholeWord("light"));
        parameters->setMatchWholeWords(true);
        parameters->setMatchAccents(false);
        parameters->setSearchOptions(66);
        library.setSearchParams(parameters);
        fresh.search();
        EXPECT_EQ(fresh.removeAccents("li\xCC\x81ght"), "light");
        found.push_back(contexts());
    }
    EXPECT_EQ(cache.getCompilations(), 1U);
    EXPECT_FALSE(found[0].empty());
    EXPECT_EQ(found[1], found[0]);
    EXPECT_EQ(found[2], found[0]);
}

TEST(SearcherWordCharacters, closingTheClassOverCase_addsNoCharacter) {
    // The searcher compiles the class that bounds a whole word without
    // closing it over case: that is sound only while the closure adds no
    // single character (it adds strings, each made of letters and marks).
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeSet wordCharacters(u"[\\p{L}\\p{M}\\p{N}]", status);
    ASSERT_TRUE(U_SUCCESS(status));
    icu::UnicodeSet closed(wordCharacters);
    closed.closeOver(USET_CASE_INSENSITIVE);
    const icu::UnicodeSet lettersAndMarks(u"[\\p{L}\\p{M}]", status);
    icu::UnicodeSetIterator strings(closed);
    while (strings.next()) {
        if (strings.isString()) {
            EXPECT_TRUE(lettersAndMarks.containsAll(strings.getString()));
        }
    }
    closed.removeAllStrings();
    EXPECT_EQ(closed, wordCharacters);
}
