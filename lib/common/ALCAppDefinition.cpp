/*
 * Answers questions about an app from its stored fields and from the configuration its concrete
 * kind hands out: display names, text with variables filled in, output file names, permissions,
 * the platform level and audio clips. Most answers are worked out anew on each call; the project
 * name and the publishing settings are kept once made. File names start from the chosen name or
 * the app name and then gain version, ABI and extension. Clip lookups try a map of plain pointers
 * before searching the list, so that map must be cleared before clips are removed and filled again
 * after changes.
 */
#include "common/ALCAppDefinition.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCPublishing.h"
#include "common/config/font/ALCFonts.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kVariableAppName = "app-name";
constexpr std::string_view kVariableVersionName = "version-name";

// Clips are matched on this form: "sounds/Click.wav" becomes "Click". The case is kept, so callers
// must fold it or compare without regard to it.
std::string bareName(std::string_view filename) {
    return ALCStringUtils::filenameWithoutPathAndExt(filename);
}

} // namespace

ALCAppDefinition::ALCAppDefinition() = default;

// Defined here and not in the header because destroying the owned ALCPublishing needs its complete
// type, which the header only declares.
ALCAppDefinition::~ALCAppDefinition() = default;

// --- Names ---------------------------------------------------------------------

std::optional<std::string> ALCAppDefinition::getAppName() const {
    if (mAppName.isEmpty()) {
        return std::string();
    }
    return mAppName.getString(DEFAULT_APP_NAME);
}

void ALCAppDefinition::setAppName(std::string_view name) {
    mAppName.addOrModify(DEFAULT_APP_NAME, name);
}

bool ALCAppDefinition::hasPackageName() const {
    return ALCStringUtils::isNotBlank(mPackageName);
}

std::string ALCAppDefinition::getFileProviderAuthority(std::string_view packageName) {
    return std::string(packageName) + ".file.provider";
}

const std::string& ALCAppDefinition::getProjectName() {
    // While the app name is blank too, nothing gets fixed, and the next call tries again.
    if (ALCStringUtils::isBlank(mProjectName)) {
        mProjectName = getAppName().value_or("");
    }
    return mProjectName;
}

std::string ALCAppDefinition::getDataDir() const {
    // Must come before the file name is dereferenced below, since the optional may hold nothing.
    if (ALCStringUtils::isBlank(mFilename)) {
        return {};
    }
    return ALCStringUtils::filenameWithoutExt(*mFilename) + "_data";
}

bool ALCAppDefinition::hasDataDir() const {
    return ALCStringUtils::isNotBlank(getDataDir());
}

// --- About box and its variables ---------------------------------------------------

std::string ALCAppDefinition::getAboutText() const {
    return processAboutText(mAbout.getText());
}

std::string ALCAppDefinition::processAboutText(std::string_view text) const {
    return processVariablesInText(text);
}

std::string ALCAppDefinition::processVariablesInText(std::string_view text) const {
    // Names are words, so the percent signs of ordinary text ("100% free,
    // 50% off") never pair up into a variable.
    static const vellumry::Regex kVariable(R"(%([\p{L}\p{Nd}_\-]+)%)");
    // Text without a percent sign cannot hold a variable, so the regular expression is not run on
    // it.
    if (text.find('%') == std::string_view::npos) {
        return std::string(text);
    }
    return kVariable.replaceAll(text, [this](const vellumry::RegexMatch& match) {
        // Group 1 is the name without its percent signs, while the fallback puts back the whole
        // match. With version 1.0, "%version-name% %other%" becomes "1.0 %other%" if no kind knows
        // "other". The lookup is virtual, so variables of the concrete kind are filled in here
        // too.
        const std::optional<std::string> value = getVariableValue(match.group(1));
        return value ? *value : std::string(match.str());
    });
}

std::optional<std::string> ALCAppDefinition::getVariableValue(std::string_view name) const {
    if (name == kVariableAppName) {
        // A missing default name still counts as a known variable, so the placeholder is replaced.
        // Returning none would leave "%app-name%" in the text.
        return getAppName().value_or("");
    }
    if (name == kVariableVersionName) {
        return getVersionName();
    }
    return std::nullopt;
}

// --- Configuration -------------------------------------------------------------------

ALCStringManager ALCAppDefinition::getStringManager() {
    return ALCStringManager(mInterfaceStringsInstalled ? &getAppConfig().getTranslationMappings() : nullptr);
}

std::string ALCAppDefinition::getString(std::string_view id) const {
    // The flag is tested first, so the configuration is not asked for its table before the strings
    // are installed.
    return mInterfaceStringsInstalled ? ALCStringManager::getString(getAppConfig().getTranslationMappings(), id)
                                      : std::string();
}

const ALCAppConfig& ALCAppDefinition::getAppConfig() const {
    // The kinds hand out the configuration they own; asking changes nothing.
    return const_cast<ALCAppDefinition*>(this)->getAppConfig();
}

bool ALCAppDefinition::isBorderDisplayed() const {
    return getAppConfig().hasFeature(ALCCommonFeatureName::SHOW_BORDER);
}

// --- Build and publishing settings -------------------------------------------------------

ALCPublishing& ALCAppDefinition::getPublishing() {
    // Later calls return the same object, so settings made through the reference are kept.
    if (!mPublishing) {
        mPublishing = std::make_unique<ALCPublishing>();
    }
    return *mPublishing;
}

// Collects permissions feature by feature. Analytics and video both ask for network access, and
// addPermission keeps the second request from adding it again.
std::vector<std::string> ALCAppDefinition::getPermissions() const {
    std::vector<std::string> permissions;
    const ALCAppConfig& config = getAppConfig();
    const ALCAnalytics& analytics = config.getAnalytics();
    if (analytics.isEnabled()) {
        addPermission(permissions, "android.permission.INTERNET");
        addPermission(permissions, "android.permission.ACCESS_NETWORK_STATE");
        // Checked only while analytics is enabled; a configured but disabled provider adds
        // nothing.
        if (analytics.getProviders().isTypeUsed(ALCAnalyticsProviderType::FIREBASE)) {
            addPermission(permissions, "android.permission.WAKE_LOCK");
        }
    }
    if (config.hasFeature(ALCCommonFeatureName::SHARE_APK_FILE)) {
        addPermission(permissions, "android.permission.READ_EXTERNAL_STORAGE");
        addPermission(permissions, "android.permission.WRITE_EXTERNAL_STORAGE");
    }
    if (config.hasTrait(ALCAppConfig::TRAIT_VIDEO)) {
        addPermission(permissions, "android.permission.INTERNET");
        addPermission(permissions, "android.permission.ACCESS_NETWORK_STATE");
    }
    // The kind's own permissions come last. An override should add them through addPermission,
    // because a direct push could break the promise that each appears once.
    addPermissions(permissions);
    return permissions;
}

void ALCAppDefinition::addPermissions(std::vector<std::string>& /*permissions*/) const {}

void ALCAppDefinition::addPermission(std::vector<std::string>& permissions, std::string_view permission) {
    if (std::find(permissions.begin(), permissions.end(), permission) == permissions.end()) {
        permissions.emplace_back(permission);
    }
}

std::string ALCAppDefinition::getDefaultAppFilename(std::string_view extension) const {
    const std::string appName = getAppName().value_or("");
    std::string name;
    // A name with other characters is not used at all, not even in part; the package name or "app"
    // takes its place.
    if (!ALCStringUtils::containsNonAsciiCharacter(appName)) {
        name = appName;
        std::replace(name.begin(), name.end(), ' ', '_');
    } else if (hasPackageName()) {
        name = mPackageName;
    } else {
        name = "app";
    }
    // The dots of a package name do not count as the wanted extension: "org.sample.reader" becomes
    // "org.sample.reader.apk". A name already ending in ".APK" stays as it is.
    if (!vellumry::equalsIgnoreCase(ALCStringUtils::getFilenameExt(name), extension)) {
        name += '.';
        name += extension;
    }
    return name;
}

namespace {

// The chosen name (or the default), with the version name before the
// extension when asked, and the extension made sure of.
std::string targetPackageFilename(std::string name, bool appendVersion, std::string_view versionName,
                                  std::string_view abiSuffix, std::string_view extension) {
    const std::string dotExtension = "." + std::string(extension);
    // Each step takes the extension off and puts it back. That matters because a version such as
    // 1.0 contains a dot: without the restored extension, the ABI step would take ".0" for one.
    // "Reader.apk" becomes "Reader-1.0.apk" and then "Reader-1.0-arm.apk".
    if (appendVersion) {
        name = ALCStringUtils::filenameWithoutExt(name) + "-" + std::string(versionName) + dotExtension;
    }
    if (!abiSuffix.empty()) {
        name = ALCStringUtils::filenameWithoutExt(name) + "-" + std::string(abiSuffix) + dotExtension;
    }
    // Needed when neither step ran and the chosen name came without an extension: "Reader" becomes
    // "Reader.apk".
    if (!vellumry::equalsIgnoreCase(ALCStringUtils::getFilenameExt(name), extension)) {
        name += dotExtension;
    }
    return name;
}

} // namespace

std::string ALCAppDefinition::getTargetApkFilename(std::string_view abiName) const {
    std::string name = ALCStringUtils::isBlank(mApkFilename) ? getDefaultAppFilename("apk") : mApkFilename;
    // A blank ABI name yields an empty suffix, which makes targetPackageFilename leave that part
    // out.
    const std::string abiSuffix =
        ALCStringUtils::isNotBlank(abiName) ? getAbiSuffixForApkFilename(abiName) : std::string();
    return targetPackageFilename(std::move(name), mVersionNameAppendedToApkFilename, mVersionName, abiSuffix, "apk");
}

std::string ALCAppDefinition::getAbiSuffixForApkFilename(std::string_view abiName) {
    return abiName == "armeabi-v7a" ? std::string("arm") : std::string(abiName);
}

std::string ALCAppDefinition::getTargetIpaFilename() const {
    std::string name = ALCStringUtils::isBlank(mIpaFilename) ? getDefaultAppFilename("ipa") : mIpaFilename;
    // The iOS package has its own version name and append setting, separate from the Android ones,
    // and takes no ABI suffix.
    return targetPackageFilename(std::move(name), mVersionNameAppendedToIpaFilename, mIpaVersionName, "", "ipa");
}

int32_t ALCAppDefinition::getRequiredMinSdkVersion() const {
    const ALCAppConfig& config = getAppConfig();
    // Starts from the fixed default, not from the stored mMinSdkVersion, and can only rise: if
    // analytics needs 14, the result is 14 unless an embedded Crosswalk needs more.
    int32_t version = std::max<int32_t>(DEFAULT_MIN_SDK_VERSION, config.getAnalytics().getMinSdkVersion());
    if (config.getFonts().getFontHandling().isCrosswalkEmbedded()) {
        version = std::max(version, ALCFontHandling::CROSSWALK_MIN_SDK_VERSION);
    }
    return version;
}

std::string ALCAppDefinition::getMainExpansionFileName() const {
    return "main." + std::to_string(mVersionCode) + "." + mPackageName + ".obb";
}

// --- Audio clips ------------------------------------------------------------------------

ALCAudioFileInfo& ALCAppDefinition::addAudioClip(std::string_view filename) {
    // The list owns the new clip. The lookup map is not updated, so a name it does not hold is
    // found by search until fillAudioClipsCache runs again.
    ALCAudioFileInfo& clip = mAudioClips.emplace();
    clip.setFilename(filename);
    return clip;
}

const ALCAudioFileInfo* ALCAppDefinition::findAudioClip(std::string_view filename) const {
    const std::string key = bareName(filename);
    return mAudioClips.findFirst([&key](const ALCAudioFileInfo& clip) {
        const std::string name = bareName(clip.getFilename().value_or(""));
        // Clips without a usable name are left out, so a blank request cannot match one of them.
        return ALCStringUtils::isNotBlank(name) && vellumry::equalsIgnoreCase(name, key);
    });
}

const ALCAudioFileInfo* ALCAppDefinition::getAudioClipForFilename(std::string_view filename) const {
    // The map is keyed by the clips' file names as written. Other names go through the search, and
    // neither its hits nor its misses are stored.
    const auto cached = mAudioClipLookup.find(filename);
    if (cached != mAudioClipLookup.end()) {
        return cached->second;
    }
    return findAudioClip(filename);
}

ALCAudioFileInfo* ALCAppDefinition::getAudioClipForFilename(std::string_view filename) {
    // as_const selects the const overload, which does the work; without it this function would
    // call itself.
    return const_cast<ALCAudioFileInfo*>(std::as_const(*this).getAudioClipForFilename(filename));
}

bool ALCAppDefinition::hasAudioClipFilename(std::string_view filename) const {
    return getAudioClipForFilename(filename) != nullptr;
}

void ALCAppDefinition::fillAudioClipsCache() {
    // The first clip of each bare name, found by the name's folded case: one
    // pass over the clips instead of one search through them per clip.
    vellumry::StringMap<ALCAudioFileInfo*> firstByName;
    for (ALCAudioFileInfo& clip : mAudioClips) {
        const std::string name = bareName(clip.getFilename().value_or(""));
        if (ALCStringUtils::isNotBlank(name)) {
            // try_emplace keeps the earlier clip when names collide, which agrees with the first
            // match of findAudioClip. With "a/beep.mp3" before "b/Beep.ogg", both file names lead
            // to the first clip.
            firstByName.try_emplace(vellumry::foldCase(name), &clip);
        }
    }
    for (const ALCAudioFileInfo& clip : mAudioClips) {
        const std::optional<std::string>& filename = clip.getFilename();
        // Existing entries are not overwritten, so after a change to the clips the map must be
        // cleared before it is filled again.
        if (!filename || mAudioClipLookup.contains(*filename)) {
            continue;
        }
        if (const auto first = firstByName.find(vellumry::foldCase(bareName(*filename))); first != firstByName.end()) {
            mAudioClipLookup.emplace(*filename, first->second);
        }
    }
}

ALCAudioSource* ALCAppDefinition::getAudioSource(const ALCAudioFileInfo* fileInfo) {
    // Accepting null lets a caller pass on the result of a clip lookup without testing it first.
    if (fileInfo == nullptr) {
        return nullptr;
    }
    return getAppConfig().getAudioSources().getFromId(fileInfo->getAudioSourceId());
}

bool ALCAppDefinition::isAudioSourceUsed(std::string_view /*sourceId*/) const {
    return false;
}

void ALCAppDefinition::updateAudioSourceId(std::string_view /*oldId*/, std::string_view /*newId*/) {}
