#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AISAnnotationsManagerIOS;
class AISAudioFileManagerIOS;
class ALSAppLibrary;
class ALSAudioInfo;
class ALSConfig;
class ALSDisplayWriter;

namespace vellumry::platform {
class WebView;
}

namespace vellumry::model {

class BookCollection;
class LinkDispatcher;
class ChapterAudio;
class ScriptureFactory;

// What books and book collections ask of the application's model object:
// the library, the scripture factory, the display writer, the audio and
// annotation managers, the other collections, and the configuration's
// features and interface texts. The model object implements it and is handed
// to every book and collection it makes; it outlives them.
class ScriptureServices {
public:
    virtual ~ScriptureServices() = default;

    virtual ALSAppLibrary& library() = 0;
    virtual ScriptureFactory& scriptureFactory() = 0;
    // Made on first use and kept.
    virtual ALSDisplayWriter& displayWriter() = 0;
    virtual AISAudioFileManagerIOS& audioManager() = 0;
    // None when the annotation folder could not be made.
    virtual AISAnnotationsManagerIOS* annotationsManager() = 0;
    // The collection wrapper of that id; none when there is none.
    virtual BookCollection* bookCollection(std::string_view id) = 0;
    // A new link dispatcher for the collection of that id.
    virtual std::unique_ptr<LinkDispatcher> createLinkDispatcher(std::string_view collectionId) = 0;
    // A new wrapper of the record's audio files, or with `isBackground` of
    // its background sound.
    virtual std::unique_ptr<ChapterAudio> makeChapterAudio(ALSAudioInfo& audioInfo, bool isBackground) = 0;
    // Scrolls the view vertically to the offset, keeping its horizontal one.
    virtual void scrollTo(int32_t offset, platform::WebView& webView, bool animated) = 0;

    // --- Answers from the configuration, read afresh each time ---
    ALSConfig& config();
    // The feature's Boolean value; false when it is absent.
    bool hasFeature(std::string_view name);
    // The feature's value; "" when it is absent.
    std::string featureValue(std::string_view name);
    // The interface text of the id (the id itself when none is known).
    std::string getString(std::string_view id);
    // The book picker is a list rather than a grid: "book-select" is blank
    // or "list" in any letter case.
    bool isBookSelectList();
};

} // namespace vellumry::model
