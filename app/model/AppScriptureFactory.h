#pragma once

#include "app/model/ScriptureFactory.h"

class AISScriptureFactoryIOS;

namespace vellumry::model {

// The book model's scripture factory over the platform's factory, which
// reads the edition's files and writes the pages.
class AppScriptureFactory final : public ScriptureFactory {
public:
    // `factory` outlives this object.
    explicit AppScriptureFactory(AISScriptureFactoryIOS& factory) : mFactory(factory) {}

    bool loadBook(ALSBookCollection* collection, ALSBook* book) override;
    bool loadBookAndAllChapters(ALSBookCollection* collection, ALSBook* book) override;
    std::vector<std::string> bookFilePaths(const ALSBook& book) const override;
    void loadChapterIfNotAlready(ALSBookCollection* collection, ALSBook* book, int32_t chapterNumber) override;
    std::string getChapter(ALSDisplayWriter& displayWriter, ALSBook& book, int32_t chapterNumber,
                           ALSBookCollection* collection) override;
    std::string getIntroduction(ALSDisplayWriter& displayWriter, ALSBook& book) override;
    ALSChapter* setCurrentChapter(ALSBook& book, int32_t chapterNumber) override;
    bool hasAudio(const ALSBook* book, const ALSChapter* chapter) override;
    bool hasBorder(ALSBook* book, ALSChapter* chapter) override;

private:
    AISScriptureFactoryIOS& mFactory;
};

} // namespace vellumry::model
