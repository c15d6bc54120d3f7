// The app-definition writer's fonts, traits, interface languages and strings,
// images and metadata.

#include "builder/writer/ALCConfigWriter.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/ALCImageCollections.h"
#include "common/config/ALCImages.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCMetadata.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/config/font/ALCFonts.h"
#include "common/utils/ALCStringUtils.h"

#include <vector>

// --- Fonts ----------------------------------------------------------------------------------------

void ALCConfigWriter::writeFonts() {
    const ALCFonts& fonts = getAppConfig().getFonts();
    const ALCFontHandling& handling = fonts.getFontHandling();
    addLine("");
    addLine(1, "<fonts>");
    addLine(2, "<font-handling>");
    // Only the embedded mode is recorded; in any other case there is no crosswalk element.
    if (handling.isCrosswalkEmbedded()) {
        addLine(3, R"(<crosswalk mode="embedded" />)");
    }
    if (!handling.isQuillmereUsed()) {
        addLine(3, R"(<quillmere enabled="false" />)");
    } else {
        // The versions attribute is "all" or a comma-separated list without spaces: versions 16
        // and 17 give "16,17". The default must be cleared before the loop, since the commas
        // depend on the string being empty at the first number. An empty list gives an empty
        // attribute.
        std::string versions = "all";
        if (!handling.isQuillmereUsedForAllAndroidVersions()) {
            versions.clear();
            for (const int32_t version : handling.getQuillmereUsedForAndroidVersions()) {
                if (!versions.empty()) {
                    versions += ',';
                }
                versions += std::to_string(version);
            }
        }
        addLine(3, R"(<quillmere enabled="true")" + attribute("versions", versions) + " />");
    }
    addLine(2, "</font-handling>");
    addLine("");
    for (const ALCFont& font : fonts) {
        addLine(2, "<font" + attribute("family", font.getFamily()) + ">");
        // Names are optional, so a font without one has just its family attribute, file name and
        // declarations.
        if (font.hasName()) {
            addLine(3, element("font-name", *font.getName()));
        }
        // The format is worked out from the file name, not read from the font. When none can be
        // told, the attribute is left out instead of being written empty.
        const std::string format = ALCFont::getFormatFromFilename(font.getFilename());
        std::string filename = "<filename";
        if (ALCStringUtils::isNotBlank(format)) {
            filename += attribute("format", format);
        }
        addLine(3, filename + ">" + encodeForXml(font.getFilename()) + "</filename>");
        for (const ALCStyleDeclaration& declaration : font.getDeclarations()) {
            addLine(3, "<style-decl" + attribute("property", declaration.getProperty()) +
                           attribute("value", declaration.getValue()) + " />");
        }
        addLine(2, "</font>");
    }
    addLine(1, "</fonts>");
}

// --- Traits -----------------------------------------------------------------------------------------

void ALCConfigWriter::writeTraits(int32_t level, const ALCValues& values) {
    // With no values there is neither a blank line nor a traits element.
    if (values.isEmpty()) {
        return;
    }
    addLine("");
    addLine(level, "<traits>");
    // The values are held sorted by name.
    for (const auto& [name, value] : values) {
        addLine(level + 1, "<trait" + attribute("name", name) + attribute("value", value) + "/>");
    }
    addLine(level, "</traits>");
}

// --- Interface languages -------------------------------------------------------------------------------

void ALCConfigWriter::writeInterfaceLanguages() {
    ALCInterfaceLanguages& languages = getAppConfig().getInterfaceLanguages();
    addLine("");
    addLine(1, "<interface-languages>");
    // This trait is a direct child of interface-languages and is written before the list, for both
    // targets.
    addLine(2, R"(<trait name="use-system-language")" +
                   attribute("value", booleanToString(languages.isUseSystemLanguageAsDefault())) + "/>");
    // The last argument makes the app's document list only the enabled languages. The builder's
    // copy lists them all, so that disabled ones are not lost from the project.
    writeWritingSystemList(languages, 2, isForApp());
    addLine(1, "</interface-languages>");
}

void ALCConfigWriter::writeWritingSystems(int32_t level, ALCWritingSystems& writingSystems) {
    addLine("");
    // Passing false lists disabled writing systems too, whatever the target; only the interface
    // languages are filtered.
    writeWritingSystemList(writingSystems, level, false);
}

void ALCConfigWriter::writeWritingSystemList(ALCWritingSystems& writingSystems, int32_t level, bool enabledOnly) {
    addLine(level, "<writing-systems>");
    // Tracks whether a writing system has been written yet, so that blank lines fall between
    // entries and not before the first. It changes only after the enabled test: with the first of
    // three disabled, the output is the second, a blank line, then the third.
    bool first = true;
    for (ALCWritingSystem& writingSystem : writingSystems) {
        if (enabledOnly && !writingSystem.isEnabled()) {
            continue;
        }
        if (!first) {
            addLine("");
        }
        first = false;
        writeWritingSystem(level, writingSystem);
    }
    addLine(level, "</writing-systems>");
}

void ALCConfigWriter::writeWritingSystem(int32_t level, ALCWritingSystem& writingSystem) {
    // The caller passes the level of the surrounding list, so the entry itself sits one deeper,
    // its children at w + 1 and their forms at w + 2.
    const int32_t w = level + 1;
    std::string start = "<writing-system" + attribute("code", writingSystem.getCode());
    // A writing system can have several types. They share one attribute, joined by "|" with none
    // at either end; without types the attribute is left out.
    if (writingSystem.hasType()) {
        std::string types;
        for (const ALCWritingSystemType type : writingSystem.getTypes()) {
            if (!types.empty()) {
                types += '|';
            }
            types += type.getText();
        }
        start += attribute("type", types);
    }
    addLine(w, start + attribute("enabled", booleanToString(writingSystem.isEnabled())) + ">");

    // Display names and abbreviations have the same layout, a wrapper element with one form per
    // language, so one lambda writes both. The tag must be a plain element name, as it is not
    // escaped.
    const auto writeForms = [this, w](std::string_view tag, const ALCTranslations& forms) {
        addLine(w + 1, "<" + std::string(tag) + ">");
        for (const ALCTranslation& form : forms) {
            addLine(w + 2, "<form" + attribute("lang", form.getLanguage()) + ">" + encodeForXml(form.getText()) +
                               "</form>");
        }
        addLine(w + 1, "</" + std::string(tag) + ">");
    };
    if (writingSystem.hasDisplayNames()) {
        writeForms("display-names", writingSystem.getNames());
    }
    // The blank line belongs to the abbreviations, so it appears only when they do.
    if (writingSystem.hasAbbrevNames()) {
        addLine("");
        writeForms("abbrev", writingSystem.getAbbrevNames());
    }
    const std::string& fontFamily = writingSystem.getFontFamily();
    if (ALCStringUtils::isNotBlank(fontFamily)) {
        addLine(w + 1, element("font-family", fontFamily));
    }
    addLine(w + 1, R"(<trait name="text-direction")" + attribute("value", writingSystem.getTextDirection().getText()) +
                       "/>");
    // An interface language has no index flag and no sort method in the document; both are written
    // together for the other writing systems.
    if (!writingSystem.isInterfaceLanguage()) {
        addLine(w + 1, R"(<trait name="indexed")" + attribute("value", booleanToString(writingSystem.isIndexed())) +
                           "/>");
        writeSortMethod(w + 1, writingSystem);
    }
    // These strings are held by value, so they stay valid in the loop even if the getters build
    // them afresh. The order here is the order of the elements, and blank ones are skipped.
    const std::pair<std::string_view, std::string> lists[] = {
        {"alphabet", writingSystem.getAlphabetAsString()},
        {"input-buttons", writingSystem.getInputButtonsAsString()},
    };
    for (const auto& [tag, text] : lists) {
        if (ALCStringUtils::isNotBlank(text)) {
            addLine(w + 1, element(tag, text));
        }
    }
    if (writingSystem.hasReversalFilename()) {
        addLine(w + 1, element("reversal-filename", writingSystem.getReversalFilename()));
    }
    addLine(w, "</writing-system>");
}

void ALCConfigWriter::writeSortMethod(int32_t level, const ALCWritingSystem& writingSystem) {
    const ALCSortMethod& sortMethod = writingSystem.getSortMethod();
    const ALCSortMethodType type = sortMethod.getSortType();
    addLine(level, "<sort-method" + attribute("type", type.getText()) + ">");
    // The ignored characters apply to every sort type, so they are written before the part that
    // depends on the type.
    const std::string ignoreChars = writingSystem.getIgnoreCharsAsString();
    if (ALCStringUtils::isNotBlank(ignoreChars)) {
        addLine(level + 1, element("ignore-chars", ignoreChars));
    }
    // Each type has its own content: a list of lines, a rules text or a reference to another
    // language. A type outside these three gives just the type attribute and any ignored
    // characters.
    if (type == ALCSortMethodType::SIMPLE) {
        addLine(level + 1, "<sort-lines>");
        for (const std::string& line : sortMethod.getSimpleLines()) {
            addLine(level + 2, element("sort-line", line));
        }
        addLine(level + 1, "</sort-lines>");
    } else if (type == ALCSortMethodType::ICU_RULES) {
        // Missing rules give an empty element, so the chosen type can still be read back.
        addLine(level + 1, element("rules", sortMethod.getRules().value_or("")));
    } else if (type == ALCSortMethodType::SAME_AS) {
        addLine(level + 1, "<same-as" + attribute("lang", sortMethod.getSameAsLangCode()) + " />");
    }
    addLine(level, "</sort-method>");
}

// --- Interface strings -------------------------------------------------------------------------------------

void ALCConfigWriter::writeTranslations() {
    writeTranslations(1, getAppConfig().getTranslationMappings());
}

void ALCConfigWriter::writeTranslations(int32_t level, const ALCTranslationMappings& mappings) {
    addLine("");
    addLine(level, "<translation-mappings" + attribute("default-lang", mappings.getLanguage()) + ">");
    // The strings are grouped by id first and by language second: each mapping holds one id and a
    // translation line per language. Both loops keep the model's order.
    for (const ALCTranslationMapping& mapping : mappings) {
        addLine(level + 1, "<translation-mapping" + attribute("id", mapping.getId()) + ">");
        for (const ALCTranslation& translation : mapping.getTranslations()) {
            addLine(level + 2, "<translation" + attribute("lang", translation.getLanguage()) + ">" +
                                   encodeForXml(translation.getText()) + "</translation>");
        }
        addLine(level + 1, "</translation-mapping>");
    }
    addLine(level, "</translation-mappings>");
}

// --- Images and metadata -------------------------------------------------------------------------------------

void ALCConfigWriter::writeImageCollections() {
    // The collections have no element around them; each becomes an images element of its own at
    // the top level, and empty ones are skipped by writeImageCollection().
    for (const ALCImages& images : getAppConfig().getImageCollections()) {
        writeImageCollection(1, &images);
    }
}

void ALCConfigWriter::writeImageCollection(int32_t level, const ALCImages* images) {
    // A null pointer is accepted and treated like an empty collection, so callers need not test an
    // optional one first.
    if (images == nullptr || images->empty()) {
        return;
    }
    addLine("");
    addLine(level, "<images" + attribute("type", images->getType()) + ">");
    for (const ALCImage& image : *images) {
        // Width and height are written for every image, while a missing file name gives an element
        // without text.
        addLine(level + 1, "<image" + attribute("width", std::to_string(image.getWidth())) +
                               attribute("height", std::to_string(image.getHeight())) + ">" +
                               encodeForXml(image.getFilename().value_or("")) + "</image>");
    }
    addLine(level, "</images>");
}

void ALCConfigWriter::writeBorderImages() {
    ALCAppConfig& config = getAppConfig();
    // The target is tested again here, although getConfigXml() has already chosen it, because
    // derived classes can call this method directly.
    if (isForFolvane() || !config.hasBorderImages()) {
        return;
    }
    const ALCBorderImages& borderImages = config.getBorderImages();
    addLine("");
    addLine(1, "<border-images" + attribute("width", std::to_string(borderImages.getTotalWidth())) +
                   attribute("height", std::to_string(borderImages.getTotalHeight())) + ">");
    for (const ALCBorderImage& image : borderImages) {
        // Position and orientation are both optional. One that is not set is written as an empty
        // attribute, so each border image has the same two attributes.
        const auto position = image.getPosition();
        const auto orientation = image.getOrientation();
        addLine(2, "<border-image" + attribute("pos", position ? position->getText() : "") +
                       attribute("orient", orientation ? orientation->getText() : "") + ">");
        addLine(3, element("filename", image.getFilename().value_or("")));
        addLine(2, "</border-image>");
    }
    addLine(1, "</border-images>");
}

void ALCConfigWriter::writeMetadata(int32_t level, const ALCMetadata* metadata) {
    // As with the image collections, null and empty both mean that nothing is written.
    if (metadata == nullptr || metadata->isEmpty()) {
        return;
    }
    addLine("");
    addLine(level, "<metadata>");
    for (const ALCMetadataItem& item : *metadata) {
        std::string line = "<meta" + attribute("name", item.getName());
        // The language is optional and goes between name and content, which is why the line is
        // built in steps.
        if (item.hasLanguage()) {
            line += attribute("lang", *item.getLanguage());
        }
        addLine(level + 1, line + attribute("content", item.getContent()) + " />");
    }
    addLine(level, "</metadata>");
}
