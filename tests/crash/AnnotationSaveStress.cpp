// Saves the reader's notes and history over and over, as the chapter page
// does, through the application's own models and files, so that a script
// can kill the process -9 in the middle of saves and look at what is left:
//
//   annotation_save_stress run DATA FIRST
//       from note FIRST on, adds one note at a time to a chapter of John,
//       saves the chapter and the history, and prints "saved N" once both
//       saves of note N have returned; runs until it is killed.
//   annotation_save_stress check DATA LAST
//       exit 0 when every annotation file and the history file read whole,
//       no file was kept aside as damaged and every note up to LAST is
//       there; 1 (with the reason) otherwise.

#include "FakePlatform.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/services/AnnotationManager.h"
#include "app/services/AppContext.h"
#include "app/services/History.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/library/ALSSelectedTextItem.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using vellumry::services::AppContext;
using vellumry::services::testing::FakePlatform;
using FileState = AISAnnotationsManagerIOS::FileState;

constexpr std::string_view kNotePrefix = "note ";

// The sample edition over the data folder, opened as at start-up.
struct Run {
    explicit Run(const fs::path& data) : fakes(VELLUMRY_SAMPLE_ASSETS, data), context(fakes.platform(), data / "Annotations") {
        opened = context.scripture().loadLibrary().isOk();
    }

    vellumry::model::Book* john() {
        vellumry::model::BookCollection* collection = context.scripture().currentBookCollection();
        if (collection == nullptr) {
            return nullptr;
        }
        vellumry::model::Book* book = collection->flattenedBook(collection->bookIndex("JHN"));
        if (book != nullptr) {
            collection->setCurrentBook(book);
            collection->loading().ensureBookLoaded(*book);
        }
        return book;
    }

    FakePlatform fakes;
    AppContext context;
    bool opened = false;
};

int run(const fs::path& data, long first) {
    Run app(data);
    vellumry::model::Book* john = app.opened ? app.john() : nullptr;
    if (john == nullptr) {
        std::cerr << "the sample edition did not open\n";
        return 1;
    }
    const auto chapters = static_cast<long>(john->chapters().size());
    app.context.history().loadHistory();
    for (long note = first;; ++note) {
        const int chapter = static_cast<int>(note % chapters) + 1;
        john->setCurrentChapter(chapter);
        ALSSelectedTextItem verse(std::to_string(note % 9 + 1));
        john->annotations().addNote(verse, std::string(kNotePrefix) + std::to_string(note));
        const bool annotationsSaved =
            app.context.annotationManager().saveAnnotationsForChapter(*john->bookCollection()).isUsable();
        app.context.history().addItem(*john, chapter, "");
        const bool historySaved = !app.context.readerDataSaves().failing(vellumry::services::ReaderDataSaves::Data::History);
        std::printf("%s %ld\n", annotationsSaved && historySaved ? "saved" : "failed", note);
        std::fflush(stdout);
    }
}

int check(const fs::path& data, long last) {
    Run app(data);
    const fs::path annotations = data / "Annotations";
    AISAnnotationsManagerIOS* store = app.context.scripture().annotationsManager();
    if (!app.opened || store == nullptr) {
        std::cerr << "the sample edition did not open\n";
        return 1;
    }
    std::set<long> notes;
    std::size_t files = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(annotations, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos) {
            std::cerr << "a file was kept aside as damaged: " << name << '\n';
            return 1;
        }
        if (!name.ends_with(".xml")) {
            continue; // what a save cut short left, removed at the next start
        }
        ++files;
        ALSAnnotations read;
        if (store->readAnnotationsFromFile(read, entry.path().string()) != FileState::READ) {
            std::cerr << "unreadable: " << name << '\n';
            return 1;
        }
        for (const ALSAnnotation& annotation : read) {
            const std::string text = annotation.getText().value_or("");
            if (text.starts_with(kNotePrefix)) {
                notes.insert(std::stol(text.substr(kNotePrefix.size())));
            }
        }
    }
    vellumry::services::History& history = app.context.history();
    history.loadHistory();
    if (history.fileState() == FileState::DAMAGED) {
        std::cerr << "the history file is unreadable\n";
        return 1;
    }
    for (long note = 1; note <= last; ++note) {
        if (!notes.contains(note)) {
            std::cerr << "note " << note << " of " << last << " saved notes is lost\n";
            return 1;
        }
    }
    std::cout << files << " annotation files whole, " << notes.size() << " notes, " << history.alsHistory().size()
              << " history items\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: annotation_save_stress run DATA FIRST | check DATA LAST\n";
        return 2;
    }
    const std::string mode = argv[1];
    const fs::path data = argv[2];
    const long number = std::stol(argv[3]);
    if (mode == "run") {
        return run(data, number);
    }
    if (mode == "check") {
        return check(data, number);
    }
    std::cerr << "unknown mode: " << mode << '\n';
    return 2;
}
