// The document order of the app-definition writer, its head, and the build,
// about, analytics and audio sections.

#include "builder/writer/ALCConfigWriter.h"

#include "common/ALCAppConfig.h"
#include "common/ALCAppDefinition.h"
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSettings.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCFirebaseConfig.h"
#include "common/config/ALCPublishing.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

#include <algorithm>
#include <vector>

namespace {

// Values the builder trims before writing: blanks (U+0000 to U+0020) at either end go.
std::string trimmed(std::string_view text) {
    // trimBlanks returns a view into the caller's text, so the result is copied into a string of
    // its own that can outlive the argument.
    return std::string(vellumry::text::trimBlanks(text));
}

} // namespace

// The app definition is held by reference, while the version text is copied, so the view passed in
// need not live past this call.
ALCConfigWriter::ALCConfigWriter(ALCAppDefinition& app, std::string_view programVersion)
    : mApp(app), mProgramVersion(programVersion) {
    init();
}

ALCAppConfig& ALCConfigWriter::getAppConfig() {
    return mApp.getAppConfig();
}

std::string ALCConfigWriter::attribute(std::string_view name, std::string_view value) {
    std::string text;
    // The 4 is for the space, the equals sign and the two quotes: name "lang" with value "en"
    // needs 4 + 2 + 4 = 10 characters. Escaping can lengthen the value; the string then grows by
    // itself, as this is only a hint.
    text.reserve(name.size() + value.size() + 4);
    text += ' ';
    text += name;
    text += "=\"";
    // The name goes in as it stands and only the value is escaped, so callers must pass a valid
    // attribute name and a value that is not yet escaped.
    text += encodeAttributeForXml(value);
    text += '"';
    return text;
}

std::string ALCConfigWriter::element(std::string_view tag, std::string_view value) {
    std::string text;
    // The 5 counts the brackets and the slash of both tags. As in attribute(), the size is an
    // estimate made before escaping.
    text.reserve(2 * tag.size() + value.size() + 5);
    text += '<';
    text += tag;
    text += '>';
    text += encodeForXml(value);
    text += "</";
    text += tag;
    text += '>';
    return text;
}

std::string ALCConfigWriter::filenameForTarget(std::string_view filename) const {
    // For the app, "audio/01.mp3" becomes "01.mp3"; the builder's copy keeps the whole path.
    return isForApp() ? ALCStringUtils::filenameWithoutPath(filename) : std::string(filename);
}

std::string ALCConfigWriter::getConfigXml(int32_t target) {
    // The target must be set before any section is written, because isForApp(), isForFolvane() and
    // filenameForTarget() all read this flag. It keeps its value after the call, until the next
    // one.
    mIsForApp = target == FOR_APP;
    // Lines from an earlier call are dropped here, so one writer can produce both documents in
    // turn.
    clear();
    ALCAppConfig& config = getAppConfig();

    writeHead();
    writeAppSpecificConfigSection1();
    // Neither method tests the target itself, so this condition is what keeps the keystore and
    // publishing data out of the application's document.
    if (isForFolvane()) {
        writeSigning();
        writePublishing();
    }
    writeAbout();
    writeAnalytics();
    writeAudioSettings();
    writeAudioSources();
    // Without clips the whole audio-files element is left out, whereas writeAudioSources() writes
    // its element even for an empty list.
    if (mApp.hasAudioClip()) {
        writeAudioClips();
    }
    writeFeatures(1, config.getFeatures(), "main");
    // This is called for both targets, as writeChanges() itself returns early for the app.
    writeChanges(config.getChanges(), "main");
    writeFirebaseConfig();
    writeFonts();
    writeColorScheme(config.getColorScheme());
    writeColorThemes(config.getColorThemes());
    writeColors(config.getColorDefs());
    writeStyles();
    writeTraits(1, config.getTraits());
    writeAppSpecificConfigSection2();
    writeInterfaceLanguages();
    writeTranslations();
    // The two targets carry different image sections. writeImageCollections() has no target test
    // of its own and depends on this branch.
    if (isForFolvane()) {
        writeImageCollections();
    } else {
        writeBorderImages();
    }
    addLine(0, "</app-definition>");
    return getXmlAsString();
}

// --- Head ---------------------------------------------------------------------------------

void ALCConfigWriter::writeHead() {
    addLine(0, R"(<?xml version="1.0" encoding="utf-8"?>)");
    // The start tag is left open so that the version attribute can still be appended; the bracket
    // is added when the line is written. An app type that is not set gives an empty type
    // attribute, not a missing one.
    std::string root = "<app-definition" + attribute("type", getAppConfig().getAppType().value_or(""));
    if (ALCStringUtils::isNotBlank(mProgramVersion)) {
        root += attribute("program-version", mProgramVersion);
    }
    addLine(0, root + ">");

    if (isForFolvane()) {
        addLine(1, element("project-name", mApp.getProjectName()));
        addLine(1, element("project-description", mApp.getProjectDescription()));
        addLine("");
    }
    // There is one app-name element per language. It is put together by hand because element()
    // takes no attributes, so the text has to be escaped here.
    for (const ALCTranslation& name : mApp.getAppNames()) {
        addLine(1, "<app-name" + attribute("lang", name.getLanguage()) + ">" + encodeForXml(name.getText()) +
                       "</app-name>");
    }
    addLine(1, "<apk-filename" + attribute("append-version", booleanToString(mApp.isVersionNameAppendedToApkFilename())) +
                   ">" + encodeForXml(mApp.getApkFilename()) + "</apk-filename>");
    addLine(1, element("package", mApp.getPackageName()));
    addLine(1, "<version" + attribute("code", std::to_string(mApp.getVersionCode())) +
                   attribute("name", mApp.getVersionName()) + " />");
    addLine(1, "<android-sdk" + attribute("min", std::to_string(mApp.getMinSdkVersion())) + " />");
    // The install location is optional. The element is written either way, with an empty value
    // when none is set.
    const auto location = mApp.getInstallLocation();
    addLine(1, "<install-location" + attribute("value", location ? location->getText() : "") + " />");
    addLine(1, "<ipa-filename" + attribute("append-version", booleanToString(mApp.isVersionNameAppendedToIpaFilename())) +
                   ">" + encodeForXml(mApp.getIpaFilename()) + "</ipa-filename>");
    addLine(1, "<ipa-version" + attribute("build", std::to_string(mApp.getIpaBuildNumber())) +
                   attribute("name", mApp.getIpaVersionName()) + " />");
    // Only the exception is recorded: a document without a compression element stands for
    // compressed data.
    if (!mApp.isDataCompressed()) {
        addLine(1, R"(<compression enabled="false" />)");
    }
}

// --- Builder-only sections -------------------------------------------------------------------

void ALCConfigWriter::writeSigning() {
    const ALCSigning& signing = mApp.getSigning();
    // The keystore name decides about the whole block. It is trimmed first, and if nothing is
    // left, the alias and passwords are not written either, even when they are set.
    const std::string keystore = trimmed(signing.getKeystoreFilename());
    if (ALCStringUtils::isNotBlank(keystore)) {
        addLine("");
        addLine(1, "<signing>");
        addLine(2, element("keystore", keystore));
        // Both passwords are taken from the getters for the encrypted form and go into the
        // document as those return them, apart from trimming.
        addLine(2, element("keystore-password", trimmed(signing.getKeystorePasswordEncrypted())));
        addLine(2, element("alias", trimmed(signing.getAlias())));
        addLine(2, element("alias-password", trimmed(signing.getAliasPasswordEncrypted())));
        addLine(1, "</signing>");
    }
    const ALCResigning& resigning = mApp.getResigning();
    // Either value is enough to open the block, and both elements are then written, so one of them
    // may be empty.
    if (resigning.hasSigningIdentity() || resigning.hasProvisioningProfile()) {
        addLine("");
        addLine(1, "<resigning>");
        addLine(2, element("signing-identity", resigning.getSigningIdentity()));
        addLine(2, element("provisioning-profile", resigning.getProvisioningProfile()));
        addLine(1, "</resigning>");
    }
}

void ALCConfigWriter::writePublishing() {
    const ALCPublishing& publishing = mApp.getPublishing();
    addLine("");
    addLine(1, "<publishing" + attribute("mode", publishing.getMode().getText()) + ">");
    // The publishing element and its mode are written in any case; only the url child depends on
    // there being a value.
    if (ALCStringUtils::isNotBlank(publishing.getUrl())) {
        addLine(2, element("url", publishing.getUrl()));
    }
    addLine(1, "</publishing>");
}

// --- About, analytics, audio ------------------------------------------------------------------

void ALCConfigWriter::writeAbout() {
    const ALCAbout& about = mApp.getAbout();
    addLine("");
    addLine(1, "<about" + attribute("enabled", booleanToString(about.isEnabled())) + ">");
    // A missing file name gives an empty filename element, so the about section has the same shape
    // in every document.
    addLine(2, element("filename", about.getFilename().value_or("")));
    addLine(1, "</about>");
}

void ALCConfigWriter::writeAnalytics() {
    const ALCAnalytics& analytics = getAppConfig().getAnalytics();
    addLine("");
    addLine(1, "<analytics" + attribute("enabled", booleanToString(analytics.isEnabled())) + ">");
    for (const ALCAnalyticsProvider& provider : analytics.getProviders()) {
        // The provider type is optional, and like a missing name it is written as an empty
        // attribute.
        const auto type = provider.getType();
        addLine(2, "<analytics-provider" + attribute("id", provider.getId()) +
                       attribute("name", provider.getName().value_or("")) +
                       attribute("type", type ? type->getText() : "") + ">");
        // The parameters are a hash map: sorted, the same provider always
        // gives the same lines.
        std::vector<std::pair<std::string_view, std::string_view>> parameters(provider.getParameters().begin(),
                                                                              provider.getParameters().end());
        // Pairs compare by key and then by value, byte by byte, so "B" comes before "a" whatever
        // the locale. The vector holds views, so the provider must not change until its parameters
        // are written.
        std::sort(parameters.begin(), parameters.end());
        for (const auto& [key, value] : parameters) {
            addLine(3, "<analytics-parameter" + attribute("name", key) + attribute("value", value) + " />");
        }
        addLine(2, "</analytics-provider>");
    }
    addLine(1, "</analytics>");
}

void ALCConfigWriter::writeAudioSettings() {
    addLine("");
    addLine(1, "<audio-settings>");
    // The message element is fixed text and is written even when no file name is set; its filename
    // child is then empty.
    addLine(2, R"(<message id="audio-not-found">)");
    addLine(3, element("filename", getAppConfig().getAudioSettings().getAudioNotFoundFilename().value_or("")));
    addLine(2, "</message>");
    addLine(1, "</audio-settings>");
}

void ALCConfigWriter::writeAudioSources() {
    addLine("");
    addLine(1, "<audio-sources>");
    for (const ALCAudioSource& source : getAppConfig().getAudioSources()) {
        writeAudioSource(2, source);
    }
    addLine(1, "</audio-sources>");
}

void ALCConfigWriter::writeAudioSource(int32_t level, const ALCAudioSource& source) {
    std::string start = "<audio-source" + attribute("id", source.getId()) + attribute("type", source.getType().getText());
    // The attribute appears only on a default source, so its absence means false.
    if (source.isDefault()) {
        start += R"( default="true")";
    }
    addLine(level, start + ">");
    // The order of this table is the order of the child elements. It stores the addresses of the
    // strings, which works only because these getters return references; one returning a value
    // could not be used here.
    const std::pair<std::string_view, const std::string*> children[] = {
        {"name", &source.getName()},        {"folder", &source.getFolderName()}, {"address", &source.getHttpAddress()},
        {"key", &source.getDbtKey()},       {"dam-id", &source.getDamId()},
    };
    for (const auto& [tag, value] : children) {
        // The test is made on the trimmed text: "  " becomes empty and its element is dropped,
        // while " audio " is written as "audio".
        const std::string text = trimmed(*value);
        if (!text.empty()) {
            addLine(level + 1, element(tag, text));
        }
    }
    addLine(level, "</audio-source>");
}

void ALCConfigWriter::writeAudioClips() {
    addLine("");
    addLine(1, "<audio-files>");
    for (const ALCAudioFileInfo& clip : mApp.getAudioClips()) {
        // Clips without a file name are passed over here, before the audio element is opened.
        if (clip.hasFilename()) {
            addLine(2, "<audio>");
            writeAudioFileInfo(3, clip, "filename");
            addLine(2, "</audio>");
        }
    }
    addLine(1, "</audio-files>");
}

void ALCConfigWriter::writeAudioFileInfo(int32_t level, const ALCAudioFileInfo& file, std::string_view tag) {
    // A file name that is unset or blank becomes an empty string. The conditional yields a
    // temporary string, and binding it to a const reference keeps it alive until the method
    // returns.
    const std::string& filename = file.getFilename() && ALCStringUtils::isNotBlank(*file.getFilename())
                                      ? *file.getFilename()
                                      : std::string();
    const std::string name = filenameForTarget(filename);
    // The test comes after the folder is dropped, so the result can differ by target: "audio/"
    // leaves nothing for the app and gives no line, but the builder's copy still gets one.
    if (ALCStringUtils::isBlank(name)) {
        return;
    }
    std::string line = "<" + std::string(tag);
    if (file.hasId()) {
        line += attribute("id", *file.getId());
    }
    line += attribute("src", file.getAudioSourceId());
    // Durations of 0 or less are left out, so a reader finds either a len of at least 1 or none.
    if (file.getDuration() >= 1) {
        line += attribute("len", std::to_string(file.getDuration()));
    }
    // A volume of 100 or more is left out: 99 gives volume="99", 100 gives no attribute, and 0 is
    // still written.
    if (file.getVolume() <= 99) {
        line += attribute("volume", std::to_string(file.getVolume()));
    }
    addLine(level, line + ">" + encodeForXml(name) + "</" + std::string(tag) + ">");
}

// --- Features and change rules -------------------------------------------------------------------

void ALCConfigWriter::writeFeatures(int32_t level, const ALCFeatures& features, std::string_view type) {
    // The return comes before the blank line, so an empty list leaves no trace in the document.
    if (features.isEmpty()) {
        return;
    }
    addLine("");
    // The type is optional: with a blank one the start tag carries no attribute at all, instead of
    // an empty one.
    addLine(level, ALCStringUtils::isNotBlank(type) ? "<features" + attribute("type", type) + ">" : "<features>");
    for (const ALCFeature& feature : features) {
        addLine(level + 1, "<feature" + attribute("name", feature.getName()) + attribute("value", feature.getValue()) +
                               " />");
    }
    addLine(level, "</features>");
}

void ALCConfigWriter::writeChanges(const ALCChanges& changes, std::string_view type) {
    // All three tests come before the first line is added, so a list that is not wanted leaves
    // neither a blank line nor an empty element.
    if (isForApp() || changes.isEmpty() || changes.isDefault()) {
        return;
    }
    addLine("");
    addLine(1, "<changes" + attribute("type", type) + ">");
    for (const ALCChange& change : changes) {
        std::string start = "<change";
        // Name and enabled state are written only where they say something: an unnamed rule that
        // is enabled gets a bare change tag, and a disabled one gets enabled="false".
        if (change.hasName()) {
            start += attribute("name", change.getName());
        }
        if (!change.isEnabled()) {
            start += R"( enabled="false")";
        }
        addLine(2, start + ">");
        addLine(3, element("find", change.getFind()));
        addLine(3, element("replace", change.getReplace()));
        addLine(2, "</change>");
    }
    addLine(1, "</changes>");
}

void ALCConfigWriter::writeFirebaseConfig() {
    addLine("");
    addLine(1, "<firebase>");
    // The features sit one level deeper, inside the firebase element. When there are none,
    // writeFeatures() adds nothing and the firebase element stays empty.
    writeFeatures(2, getAppConfig().getFirebaseConfig().getFeatures(), "firebase");
    addLine(1, "</firebase>");
}

// --- Colours and styles ------------------------------------------------------------------------------

void ALCConfigWriter::writeColorScheme(std::string_view name) {
    addLine("");
    // Some elements here end with a space before the slash and others do not. To an XML parser
    // both are the same.
    addLine(1, "<color-scheme" + attribute("name", name) + "/>");
}

void ALCConfigWriter::writeColorThemes(const ALCColorThemes& themes) {
    addLine("");
    addLine(1, "<color-themes>");
    for (const ALCColorTheme& theme : themes) {
        // Unlike the default flag, which is added only when true, the enabled state is written for
        // every theme, including the disabled ones.
        std::string line = "<color-theme" + attribute("name", theme.getName()) +
                           attribute("enabled", booleanToString(theme.isEnabled()));
        if (theme.isDefault()) {
            line += R"( default="true")";
        }
        addLine(2, line + " />");
    }
    addLine(1, "</color-themes>");
}

void ALCConfigWriter::writeColors(const ALCColorDefs& colorDefs) {
    addLine("");
    addLine(1, "<colors" + attribute("type", colorDefs.getType()) + ">");
    for (const ALCColorDef& color : colorDefs) {
        addLine(2, "<color" + attribute("name", color.getName()) + ">");
        // Each colour holds one line per theme it is mapped for, so a colour mapped for two themes
        // gives two color-mapping lines.
        for (const ALCColorMapping& mapping : color.getColorMappings()) {
            addLine(3, "<color-mapping" + attribute("theme", mapping.getColorTheme()) +
                           attribute("value", mapping.getColorString()) + " />");
        }
        addLine(2, "</color>");
    }
    addLine(1, "</colors>");
}

void ALCConfigWriter::writeStyles() {
    // The app's main styles go through the overload without a type, so their styles element has no
    // type attribute.
    writeStyles(1, getAppConfig().getStyles());
}

void ALCConfigWriter::writeStyles(int32_t level, const ALCStyles& styles, std::string_view type) {
    if (styles.empty()) {
        return;
    }
    addLine("");
    addLine(level, ALCStringUtils::isNotBlank(type) ? "<styles" + attribute("type", type) + ">" : "<styles>");
    for (const ALCStyle& style : styles) {
        // Unnamed styles are skipped, and so are default styles that are not custom. A style that
        // is both default and custom is written. If every style is skipped, the styles element is
        // still there, but empty.
        if (!style.hasName() || (style.isDefault() && !style.isCustomStyle())) {
            continue;
        }
        std::string start = "<style" + attribute("name", style.getName());
        if (style.hasStyleType()) {
            start += attribute("type", style.getStyleType().getText());
        }
        if (style.hasCategory()) {
            start += attribute("category", *style.getCategory());
        }
        addLine(level + 1, start + ">");
        // A description is kept only for custom or imported styles. For other styles it is dropped
        // even when one is set.
        if ((style.isCustomStyle() || style.isImportedStyle()) && style.hasDescription()) {
            addLine(level + 2, element("description", *style.getDescription()));
        }
        // Declarations follow in the order the style holds them; they are not sorted here.
        for (const ALCStyleDeclaration& declaration : style.getDeclarations()) {
            addLine(level + 2, "<style-decl" + attribute("property", declaration.getProperty()) +
                                   attribute("value", declaration.getValue()) + " />");
        }
        addLine(level + 1, "</style>");
    }
    addLine(level, "</styles>");
}
