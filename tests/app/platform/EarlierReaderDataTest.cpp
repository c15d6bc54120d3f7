#include "app/platform/EarlierReaderData.h"
#include "app/platform/qt/SettingsFileMerge.h"
#include "common/utils/ALCDateUtils.h"
#include "common/utils/Log.h"
#include "platform/scripture/ReaderDataFile.h"
#include "platform/scripture/ReaderDataParsing.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotationType.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsParser.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryParser.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::platform {
namespace {

namespace fs = std::filesystem;
using Told = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

std::string annotationFile(const std::string& book, int chapter, const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<annotations bc=\"C01\" book=\"" + book + "\" chapter=\"" +
           std::to_string(chapter) + "\">\n" + entries + "</annotations>\n";
}

std::string note(const std::string& verse, const std::string& date, const std::string& text) {
    return "  <annotation type=\"note\" section=\"" + verse + "\" date=\"" + date + "\">\n    <text>" + text +
           "</text>\n  </annotation>\n";
}

std::string bookmark(const std::string& verse, const std::string& date, const std::string& title) {
    return "  <annotation type=\"bookmark\" section=\"" + verse + "\" date=\"" + date + "\">\n    <title>" + title +
           "</title>\n  </annotation>\n";
}

std::string highlight(const std::string& verse, const std::string& color, const std::string& date) {
    return "  <annotation type=\"highlight\" section=\"" + verse + "\" color=\"" + color + "\" date=\"" + date +
           "\">\n  </annotation>\n";
}

std::string historyFile(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n";
    for (const auto& [date, place] : items) {
        xml += "  <history-item date=\"" + date + "\" ref=\"" + place + "\"/>\n";
    }
    return xml + "</history>\n";
}

std::string settingsFile(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string json = "{";
    for (const auto& [key, value] : entries) {
        json += (json.size() > 1 ? ", \"" : "\"") + key + "\": {\"type\": \"text\", \"value\": \"" + value + "\"}";
    }
    return json + "}";
}

// The file read whole into the model.
template <typename Parser, typename Model>
void readInto(const fs::path& file, Model& model, void (Parser::*attach)(Model*)) {
    EXPECT_EQ(readerdata::read(file,
                               [&model, attach](std::unique_ptr<std::istream> input) {
                                   return readerdata::parseInto(model, attach, std::move(input));
                               }),
              readerdata::FileState::READ)
        << file;
}

// The annotations of a chapter file in the file's order: a note as
// "verse: text", a bookmark as "bookmark verse", a highlight as "highlight
// verse in colour".
std::vector<std::string> notesOf(const fs::path& file) {
    ALSAnnotations annotations;
    readInto(file, annotations, &ALSAnnotationsParser::setAnnotations);
    std::vector<std::string> notes;
    for (const ALSAnnotation& annotation : annotations) {
        const std::string verse = annotation.getSectionId().value_or("?");
        switch (annotation.getType()) {
        case ALSAnnotationType::BOOKMARK:
            notes.push_back("bookmark " + verse);
            break;
        case ALSAnnotationType::HIGHLIGHT:
            notes.push_back("highlight " + verse + " in " + annotation.getColor().value_or("?"));
            break;
        default:
            notes.push_back(verse + ": " + annotation.getText().value_or(""));
        }
    }
    return notes;
}

// The history as "date place", oldest first.
std::vector<std::string> historyOf(const fs::path& file) {
    ALSHistory history;
    readInto(file, history, &ALSHistoryParser::setHistory);
    std::vector<std::string> items;
    for (const ALSHistoryItem& item : history) {
        items.push_back(ALCDateUtils::formatDate(*item.getDate(), ALSHistoryItem::DATE_FORMAT, "en_US") + " " +
                        item.getReference()->getUsfmReferenceString());
    }
    return items;
}

// The settings as "key=value", in key order.
std::vector<std::string> settingsOf(const fs::path& file) {
    QFile input(QString::fromStdString(file.string()));
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file;
    const QJsonObject object = QJsonDocument::fromJson(input.readAll()).object();
    std::vector<std::string> shown;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        shown.push_back(entry.key().toStdString() + "=" +
                        entry.value().toObject().value(QStringLiteral("value")).toString().toStdString());
    }
    return shown;
}

const std::string kEarlierJohnThree = annotationFile("JHN", 3, note("16", "2024-01-01 08:00:00", "For God so loved"));

// The reader's data as the program kept it before each edition had folders
// of its own, and two editions' folders under the same roots.
struct Home {
    Home() {
        root.write("data/Annotations/a-C01-JHN-003.xml", kEarlierJohnThree);
        root.write("data/Annotations/a-C01-ROM-008.xml",
                   annotationFile("ROM", 8, note("28", "2024-01-02 08:00:00", "All things")));
        root.write("data/History/history.xml",
                   historyFile({{"2024-01-01 08:00:00", "C01|JHN.3"}, {"2024-01-02 08:00:00", "C01|ROM.8"}}));
        root.write("data/Audio/d1_JHN-004.ogg", "audio");
        root.write("config/settings.json",
                   settingsFile({{"book-number", "3"}, {"chapter-number", "8"}, {"theme", "Dark"}}));
    }

    fs::path data(const std::string& relative) const { return root.path() / "data" / relative; }
    fs::path config(const std::string& relative) const { return root.path() / "config" / relative; }
    // Files of the first edition's own, by their path under its data folder
    // ("settings.json": its settings).
    void writeOwn(const Files& files) const {
        for (const auto& [relative, content] : files) {
            root.write((relative == "settings.json" ? "config/" : "data/") + ("editions/first-0123/" + relative),
                       content);
        }
    }
    void expectNothingLeftBehind(const Folders& edition) const {
        for (const char* old : {"Annotations", "History", "Audio"}) {
            EXPECT_FALSE(fs::exists(data(old))) << old;
        }
        EXPECT_FALSE(fs::exists(config("settings.json")));
        EXPECT_FALSE(earlier.remains());
        EXPECT_FALSE(earlier.waitsToMerge(edition));
        EXPECT_FALSE(fs::exists(edition.data() / EarlierReaderData::kWaitingFolder));
        EXPECT_FALSE(fs::exists(edition.config() / EarlierReaderData::kWaitingFolder));
    }

    test::TemporaryFolder root;
    const EarlierReaderData earlier{root.path() / "data", root.path() / "config", mergeSettingsFiles};
    const Folders first{"a", data("editions/first-0123"), config("editions/first-0123")};
    const Folders second{"b", data("editions/second-4567"), config("editions/second-4567")};
};

bool inPlace(const fs::path& path, const std::string& content) {
    return fs::is_regular_file(path) && test::readFile(path) == content;
}

class EarlierReaderDataTest : public ::testing::Test {
protected:
    Home home;
    log::Capture capture;
};

TEST_F(EarlierReaderDataTest, theFirstEditionOpenedTakesItAllOver_anotherLeavesItsLaterDataAlone) {
    const std::string settings = test::readFile(home.config("settings.json"));
    ASSERT_TRUE(home.earlier.remains());
    EXPECT_EQ(home.earlier.takeOver(home.first), Told{});
    EXPECT_TRUE(inPlace(home.first.data() / "Annotations/a-C01-JHN-003.xml", kEarlierJohnThree));
    EXPECT_TRUE(fs::exists(home.first.data() / "Annotations/a-C01-ROM-008.xml"));
    EXPECT_TRUE(fs::exists(home.first.data() / "History/history.xml"));
    EXPECT_TRUE(inPlace(home.first.data() / "Audio/d1_JHN-004.ogg", "audio"));
    EXPECT_TRUE(inPlace(home.first.settingsFile(), settings));
    home.expectNothingLeftBehind(home.first);

    // Written later by the earlier program, or left by hand: the first
    // edition's again, never the second's.
    home.root.write("data/History/history.xml", "history");
    EXPECT_EQ(home.earlier.takeOver(home.second), Told{});
    EXPECT_TRUE(inPlace(home.data("History/history.xml"), "history"));
    EXPECT_FALSE(fs::exists(home.second.data()));
    EXPECT_TRUE(capture.contains("belongs to another edition"));
}

TEST_F(EarlierReaderDataTest, aTakeOverCutShort_isFinishedByItsEditionOnly) {
    // Stopped after the owner was written and the annotations moved.
    home.root.write("data/editions/earlier-data-owner", "first-0123\n");
    fs::create_directories(home.first.data());
    fs::rename(home.data("Annotations"), home.first.data() / "Annotations");

    home.earlier.takeOver(home.second);
    EXPECT_TRUE(fs::exists(home.data("History/history.xml")));
    EXPECT_FALSE(fs::exists(home.second.data()));

    home.earlier.takeOver(home.first);
    EXPECT_TRUE(inPlace(home.first.data() / "Annotations/a-C01-JHN-003.xml", kEarlierJohnThree));
    home.expectNothingLeftBehind(home.first);
}

// What the edition made of its own before it took the earlier data over:
// both are kept, merged, and nothing stays behind.
TEST_F(EarlierReaderDataTest, whatTheEditionHasAlready_isMergedWithTheEarlierData) {
    struct Case {
        const char* name;
        // The earlier settings and history moved to the edition at a start before.
        bool movedBefore;
        Files own;
        std::vector<std::string> johnThree;
        std::vector<std::string> history;
        std::vector<std::string> settings;
        // Earlier files beside those every case has, by their path under
        // the old data folder.
        Files earlier = {};
        // Those of them that cannot be merged: kept apart as they were, and
        // the reader told.
        std::vector<std::string> keptApart = {};
    };
    const std::vector<Case> cases = {
        {"a start that wrote its place and history while the reader did not move (a check of the edition)",
         false,
         {{"settings.json", settingsFile({{"book-number", "2"}, {"chapter-number", "1"}, {"lastLayout", "single"}})},
          {"History/history.xml", historyFile({{"2024-05-01 10:00:00", "C01|GEN.1"}})}},
         {"16: For God so loved"},
         {"2024-01-01 08:00:00 C01|JHN.3", "2024-01-02 08:00:00 C01|ROM.8", "2024-05-01 10:00:00 C01|GEN.1"},
         // The place the reader chose before; what only the edition has stays.
         {"book-number=3", "chapter-number=8", "lastLayout=single", "theme=Dark"}},
        {"runs of its own while the earlier program held the old folder's lock",
         false,
         {{"settings.json", settingsFile({{"book-number", "4"}, {"chapter-number", "2"}, {"font-size", "24"}})},
          {"History/history.xml",
           historyFile({{"2024-01-01 12:00:00", "C01|GEN.1"}, {"2024-01-03 12:00:00", "C01|REV.2"}})},
          {"Annotations/a-C01-JHN-003.xml", annotationFile("JHN", 3, note("1", "2024-01-03 12:00:00", "Nicodemus"))}},
         {"1: Nicodemus", "16: For God so loved"},
         {"2024-01-01 08:00:00 C01|JHN.3", "2024-01-01 12:00:00 C01|GEN.1", "2024-01-02 08:00:00 C01|ROM.8",
          "2024-01-03 12:00:00 C01|REV.2"},
         // The reader moved in the edition since: its own place stays.
         {"book-number=4", "chapter-number=2", "font-size=24", "theme=Dark"}},
        {"a first start that could not move the notes, and a note added to the chapter since",
         true,
         {{"Annotations/a-C01-JHN-003.xml", annotationFile("JHN", 3,
                                                           note("16", "2024-01-01 08:00:00", "For God so loved") +
                                                               note("17", "2024-02-01 08:00:00", "Not to condemn"))}},
         {"16: For God so loved", "17: Not to condemn"},
         {"2024-01-01 08:00:00 C01|JHN.3", "2024-01-02 08:00:00 C01|ROM.8"},
         {"book-number=3", "chapter-number=8", "theme=Dark"}},
        {"a bookmark, a highlight and a note that both hold on the same verses, made at other times",
         false,
         {{"Annotations/a-C01-JHN-003.xml",
           annotationFile("JHN", 3,
                          bookmark("16", "2024-03-01 08:00:00", "Kept") + highlight("17", "2", "2024-03-01 08:00:00") +
                              note("16", "2024-03-01 08:00:00", "For God so loved"))}},
         // Kept once, the edition's own: a highlight of another colour on
         // the verse, and the note with blanks at its ends, are the same; a
         // note of another text is another.
         {"bookmark 16", "highlight 17 in 2", "16: For God so loved", "17: Not to condemn"},
         {"2024-01-01 08:00:00 C01|JHN.3", "2024-01-02 08:00:00 C01|ROM.8"},
         {"book-number=3", "chapter-number=8", "theme=Dark"},
         {{"Annotations/a-C01-JHN-003.xml",
           annotationFile("JHN", 3,
                          note("16", "2024-01-01 08:00:00", "For God so loved") +
                              bookmark("16", "2024-01-01 08:00:00", "Earlier") +
                              bookmark("16", "2024-01-05 08:00:00", "Earlier again") +
                              highlight("17", "2", "2024-01-01 08:00:00") +
                              highlight("17", "3", "2024-01-01 08:00:00") +
                              note("16", "2024-01-06 08:00:00", "\u00A0For God so loved \u200B\u3000") +
                              note("17", "2024-01-01 08:00:00", "Not to condemn"))}}},
        {"a chapter file that cannot be read, for a chapter the edition has nothing on",
         false,
         {},
         {"16: For God so loved"},
         {"2024-01-01 08:00:00 C01|JHN.3", "2024-01-02 08:00:00 C01|ROM.8"},
         {"book-number=3", "chapter-number=8", "theme=Dark"},
         {{"Annotations/a-C01-JUD-001.xml", "<annotations bc=\"C01\" book=\"JUD\" chapter=\"1\"><annotation type"}},
         {"Annotations/a-C01-JUD-001.xml"}},
        {"the same, beside the edition's own annotations of another chapter",
         false,
         {{"Annotations/a-C01-REV-002.xml", annotationFile("REV", 2, note("7", "2024-02-02 08:00:00", "Ears"))}},
         {"16: For God so loved"},
         {"2024-01-01 08:00:00 C01|JHN.3", "2024-01-02 08:00:00 C01|ROM.8"},
         {"book-number=3", "chapter-number=8", "theme=Dark"},
         {{"Annotations/a-C01-JUD-001.xml", "<annotations bc=\"C01\" book=\"JUD\" chapter=\"1\"><annotation type"}},
         {"Annotations/a-C01-JUD-001.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Home fresh;
        if (c.movedBefore) {
            fresh.root.write("data/editions/earlier-data-owner", "first-0123\n");
            fs::create_directories(fresh.first.data());
            fs::create_directories(fresh.first.config());
            fs::rename(fresh.data("History"), fresh.first.data() / "History");
            fs::rename(fresh.config("settings.json"), fresh.first.settingsFile());
        }
        for (const auto& [relative, content] : c.earlier) {
            fresh.root.write("data/" + relative, content);
        }
        fresh.writeOwn(c.own);
        const Told told = fresh.earlier.takeOver(fresh.first);
        fresh.expectNothingLeftBehind(fresh.first);
        const fs::path apart = fresh.first.data() / EarlierReaderData::kNotMergedFolder;
        if (c.keptApart.empty()) {
            EXPECT_EQ(told, Told{});
            EXPECT_FALSE(fs::exists(apart));
        } else {
            ASSERT_EQ(told.size(), 1U);
            EXPECT_NE(told.front().find(apart.string()), std::string::npos) << told.front();
        }
        for (const std::string& relative : c.keptApart) {
            const auto written = std::ranges::find(c.earlier, relative, &Files::value_type::first);
            ASSERT_NE(written, c.earlier.end());
            EXPECT_TRUE(inPlace(apart / relative, written->second)) << relative << " is not kept as it was";
            EXPECT_FALSE(fs::exists(fresh.first.data() / relative)) << relative << " was taken in";
        }
        EXPECT_EQ(notesOf(fresh.first.data() / "Annotations/a-C01-JHN-003.xml"), c.johnThree);
        EXPECT_EQ(notesOf(fresh.first.data() / "Annotations/a-C01-ROM-008.xml"),
                  std::vector<std::string>{"28: All things"});
        EXPECT_EQ(historyOf(fresh.first.data() / "History/history.xml"), c.history);
        EXPECT_EQ(settingsOf(fresh.first.settingsFile()), c.settings);
        EXPECT_TRUE(inPlace(fresh.first.data() / "Audio/d1_JHN-004.ogg", "audio"));
    }
}

// A piece that cannot be merged is kept apart in the edition's folder, the
// reader is told where, and the edition's own is left as it was.
TEST_F(EarlierReaderDataTest, whatCannotBeMerged_isKeptApartAndTheReaderIsTold) {
    home.root.write("data/Annotations/a-C01-JHN-003.xml", "<annotations bc=\"C01\" book=\"JHN\" chap");
    home.root.write("data/Audio/d1_JHN-005.ogg", "same audio");
    const std::string ownJohnThree = annotationFile("JHN", 3, note("1", "2024-01-03 12:00:00", "Nicodemus"));
    home.writeOwn({{"Annotations/a-C01-JHN-003.xml", ownJohnThree},
                   {"Audio/d1_JHN-004.ogg", "another recording"},
                   {"Audio/d1_JHN-005.ogg", "same audio"}});

    const Told told = home.earlier.takeOver(home.first);
    const fs::path apart = home.first.data() / EarlierReaderData::kNotMergedFolder;
    ASSERT_EQ(told.size(), 1U);
    EXPECT_NE(told.front().find(apart.string()), std::string::npos) << told.front();
    EXPECT_TRUE(inPlace(home.first.data() / "Annotations/a-C01-JHN-003.xml", ownJohnThree));
    EXPECT_TRUE(inPlace(apart / "Annotations/a-C01-JHN-003.xml", "<annotations bc=\"C01\" book=\"JHN\" chap"));
    EXPECT_TRUE(inPlace(home.first.data() / "Audio/d1_JHN-004.ogg", "another recording"));
    EXPECT_TRUE(inPlace(apart / "Audio/d1_JHN-004.ogg", "audio"));
    // The same file twice is kept once.
    EXPECT_FALSE(fs::exists(apart / "Audio/d1_JHN-005.ogg"));
    home.expectNothingLeftBehind(home.first);
    EXPECT_TRUE(capture.contains("not merged"));

    // Kept apart once: a later start has nothing more to say.
    EXPECT_EQ(home.earlier.takeOver(home.first), Told{});
}

// Annotations on places the edition does not have are not taken in: they
// stay, in chapter files of their own, in the folder of what was not merged,
// and the reader is told as of anything else kept apart. The others of their
// chapter are taken in as ever.
TEST_F(EarlierReaderDataTest, annotationsOnPlacesTheEditionLacks_areKeptApartAndTheReaderIsTold) {
    // This edition has no Jude, and no verse 99 in any chapter.
    const readerdata::AnnotationPlaceCheck lacks = [](const ALSAnnotation& annotation) -> std::optional<std::string> {
        const std::optional<ALSReference>& reference = annotation.getReference();
        if (reference && reference->getBookId() == "JUD") {
            return "book JUD";
        }
        if (annotation.getSectionId() == "99") {
            return "verse 99";
        }
        return std::nullopt;
    };
    struct Case {
        const char* name;
        Files own;
        std::vector<std::string> johnThree;
    };
    const Case cases[] = {
        {"the edition has no annotations yet", {}, {"16: For God so loved"}},
        {"the edition has notes on the chapter already",
         {{"Annotations/a-C01-JHN-003.xml", annotationFile("JHN", 3, note("1", "2024-01-03 12:00:00", "Nicodemus"))}},
         {"1: Nicodemus", "16: For God so loved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Home fresh;
        const EarlierReaderData earlier(fresh.root.path() / "data", fresh.root.path() / "config", mergeSettingsFiles,
                                        lacks);
        fresh.root.write("data/Annotations/a-C01-JHN-003.xml",
                         annotationFile("JHN", 3,
                                        note("16", "2024-01-01 08:00:00", "For God so loved") +
                                            note("99", "2024-01-01 08:00:00", "Not there") +
                                            bookmark("99", "2024-01-02 08:00:00", "Nor this")));
        fresh.root.write("data/Annotations/a-C01-JUD-001.xml",
                         annotationFile("JUD", 1, note("3", "2024-01-01 08:00:00", "Contend")));
        fresh.writeOwn(c.own);

        const Told told = earlier.takeOver(fresh.first);
        const fs::path apart = fresh.first.data() / EarlierReaderData::kNotMergedFolder / "Annotations";
        ASSERT_EQ(told.size(), 1U);
        EXPECT_NE(told.front().find((fresh.first.data() / EarlierReaderData::kNotMergedFolder).string()),
                  std::string::npos)
            << told.front();
        EXPECT_EQ(notesOf(fresh.first.data() / "Annotations/a-C01-JHN-003.xml"), c.johnThree);
        EXPECT_EQ(notesOf(fresh.first.data() / "Annotations/a-C01-ROM-008.xml"),
                  std::vector<std::string>{"28: All things"});
        EXPECT_FALSE(fs::exists(fresh.first.data() / "Annotations/a-C01-JUD-001.xml"));
        EXPECT_EQ(notesOf(apart / "a-C01-JHN-003.xml"), (std::vector<std::string>{"99: Not there", "bookmark 99"}));
        EXPECT_EQ(notesOf(apart / "a-C01-JUD-001.xml"), std::vector<std::string>{"3: Contend"});
        EXPECT_EQ(std::distance(fs::directory_iterator(apart), fs::directory_iterator()), 2);
        fresh.expectNothingLeftBehind(fresh.first);
        EXPECT_TRUE(capture.contains("places this edition does not have, such as book JUD"));

        // Kept apart once: a later start has nothing more to say.
        EXPECT_EQ(earlier.takeOver(fresh.first), Told{});
    }
}

// The merge is done again by a start that finds it cut short, and the same
// entries never show twice.
TEST_F(EarlierReaderDataTest, aMergeCutShort_isFinishedWithoutTwiceTheSameEntry) {
    home.writeOwn({{"Annotations/a-C01-JHN-003.xml", annotationFile("JHN", 3, note("1", "2024-01-03 12:00:00", "Nicodemus"))}});
    // Stopped after the earlier notes were moved to wait, and John 3 merged
    // but still waiting.
    home.root.write("data/editions/earlier-data-owner", "first-0123\n");
    const fs::path waiting = home.first.data() / EarlierReaderData::kWaitingFolder / "Annotations";
    fs::create_directories(waiting.parent_path());
    fs::rename(home.data("Annotations"), waiting);
    home.writeOwn({{"Annotations/a-C01-JHN-003.xml",
                    annotationFile("JHN", 3,
                                   note("1", "2024-01-03 12:00:00", "Nicodemus") +
                                       note("16", "2024-01-01 08:00:00", "For God so loved"))}});
    ASSERT_TRUE(home.earlier.waitsToMerge(home.first));

    EXPECT_EQ(home.earlier.mergeWaiting(home.first), Told{});
    EXPECT_EQ(notesOf(home.first.data() / "Annotations/a-C01-JHN-003.xml"),
              (std::vector<std::string>{"1: Nicodemus", "16: For God so loved"}));
    EXPECT_TRUE(fs::exists(home.first.data() / "Annotations/a-C01-ROM-008.xml"));
    EXPECT_FALSE(home.earlier.waitsToMerge(home.first));
}

TEST_F(EarlierReaderDataTest, withoutAnOwnerWritten_nothingMoves) {
    // A file where the folder of the owner would go.
    home.root.write("data/editions", "in the way");
    home.earlier.takeOver(home.first);
    EXPECT_TRUE(inPlace(home.data("Annotations/a-C01-JHN-003.xml"), kEarlierJohnThree));
    EXPECT_TRUE(fs::exists(home.config("settings.json")));
    EXPECT_TRUE(capture.contains("its owner cannot be written"));
}

TEST(EarlierReaderData, withNothingKeptBefore_nothingIsWritten) {
    const test::TemporaryFolder root;
    const EarlierReaderData earlier(root.path() / "data", root.path() / "config", mergeSettingsFiles);
    EXPECT_FALSE(earlier.remains());
    EXPECT_EQ(earlier.takeOver(Folders("a", root.path() / "data/editions/first", root.path() / "config/editions/first")),
              Told{});
    EXPECT_FALSE(fs::exists(root.path() / "data"));
    EXPECT_FALSE(fs::exists(root.path() / "config"));
}

} // namespace
} // namespace vellumry::platform
