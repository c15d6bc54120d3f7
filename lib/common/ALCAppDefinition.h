#pragma once

#include "common/config/ALCAbout.h"
#include "common/config/ALCAppInstallLocation.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCResigning.h"
#include "common/config/ALCSigning.h"
#include "common/config/ALCTranslations.h"
#include "common/utils/ALCStringManager.h"
#include "common/utils/OwnedList.h"
#include "common/utils/StringMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAppConfig;
class ALCAudioSource;
class ALCColorSchemes;
class ALCMetadata;
class ALCPublishing;

// The root of the model of one app as its app definition describes it, for
// what every kind of app shares: names per language, package and project
// names, versions, the about box, audio clips, whether asset files are
// compressed, and the builder's package, signing and publishing settings.
//
// Abstract: the kind of app supplies the configuration, metadata, colour
// schemes and about text, and may answer further about-text variables.
class ALCAppDefinition {
public:
    // The language key of the app name used when no language is asked for.
    static constexpr std::string_view DEFAULT_APP_NAME = "default";
    // The lowest Android platform level an app may require.
    static constexpr int32_t DEFAULT_MIN_SDK_VERSION = 9;

    virtual ~ALCAppDefinition();
    ALCAppDefinition(const ALCAppDefinition&) = delete;
    ALCAppDefinition& operator=(const ALCAppDefinition&) = delete;

    // --- Names ----------------------------------------------------------------
    // "" while there are no names; none when there are names but no default one.
    std::optional<std::string> getAppName() const;
    void setAppName(std::string_view name);
    ALCTranslations& getAppNames() { return mAppName; }
    const ALCTranslations& getAppNames() const { return mAppName; }
    void setAppNames(ALCTranslations names) { mAppName = std::move(names); }

    const std::string& getPackageName() const { return mPackageName; }
    void setPackageName(std::string_view packageName) { mPackageName = packageName; }
    bool hasPackageName() const;
    std::string getFileProviderAuthority() const { return getFileProviderAuthority(mPackageName); }
    static std::string getFileProviderAuthority(std::string_view packageName);

    // The first read of a blank project name fixes it to the app name of that moment.
    const std::string& getProjectName();
    void setProjectName(std::string_view projectName) { mProjectName = projectName; }
    const std::string& getProjectDescription() const { return mProjectDescription; }
    void setProjectDescription(std::string_view description) { mProjectDescription = description; }

    // The app project's file; none until set.
    const std::optional<std::string>& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = std::string(filename); }
    // The project file's name without extension and "_data" ("gospel_data"
    // for "gospel.xml"); "" without a project file.
    std::string getDataDir() const;
    bool hasDataDir() const;

    // --- About box and its variables ----------------------------------------------
    ALCAbout& getAbout() { return mAbout; }
    const ALCAbout& getAbout() const { return mAbout; }
    std::string getAboutText() const;
    std::string processAboutText(std::string_view text) const;
    // Every "%name%" whose name is made of letters, digits, "_" and "-"
    // becomes the variable's value, inserted as it is; a name no variable has
    // stays as written, so "100% free, 50% off" is left alone.
    std::string processVariablesInText(std::string_view text) const;
    // "app-name" and "version-name"; none for a name this kind does not know.
    // A kind that knows more names asks this base for the rest.
    virtual std::optional<std::string> getVariableValue(std::string_view name) const;
    // The kind composes the about text from the interface strings.
    virtual void buildAboutBox(const ALCStringManager& strings) = 0;

    // --- Interface strings -----------------------------------------------------------
    // From now on the interface strings answer from the configuration's table
    // (done once the app definition is read); until then every id answers "".
    // Each app answers from its own table, so two apps in one process never
    // see each other's strings.
    void installInterfaceStrings() { mInterfaceStringsInstalled = true; }
    // A manager over the configuration's table of this moment, or without a
    // table before the strings are installed.
    ALCStringManager getStringManager();
    // The interface string of that id (see ALCStringManager::getString).
    std::string getString(std::string_view id) const;

    // --- Configuration and its neighbours -------------------------------------------
    virtual ALCAppConfig& getAppConfig() = 0;
    const ALCAppConfig& getAppConfig() const;
    virtual ALCMetadata* getFirstMetadata() = 0;
    virtual ALCColorSchemes& getColorSchemes() = 0;
    virtual void addDefaultColors() = 0;
    // The feature "show-border" of the configuration.
    bool isBorderDisplayed() const;

    // --- Build and publishing settings -------------------------------------------------
    ALCSigning& getSigning() { return mSigning; }
    const ALCSigning& getSigning() const { return mSigning; }
    ALCResigning& getResigning() { return mResigning; }
    const ALCResigning& getResigning() const { return mResigning; }
    // Created empty on the first call.
    ALCPublishing& getPublishing();

    bool isModified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }

    // The Android permissions the app needs, each once.
    std::vector<std::string> getPermissions() const;
    // Hook for the kind's own permissions; the base adds none.
    virtual void addPermissions(std::vector<std::string>& permissions) const;
    // Appends the permission unless the list holds it already.
    static void addPermission(std::vector<std::string>& permissions, std::string_view permission);

    int32_t getVersionCode() const { return mVersionCode; }
    void setVersionCode(int32_t versionCode) { mVersionCode = versionCode; }
    const std::string& getVersionName() const { return mVersionName; }
    void setVersionName(std::string_view versionName) { mVersionName = versionName; }

    const std::string& getApkFilename() const { return mApkFilename; }
    void setApkFilename(std::string_view filename) { mApkFilename = filename; }
    // The app name with "_" for spaces when it is plain ASCII, else the
    // package name, else "app"; with the extension unless it has it.
    std::string getDefaultAppFilename(std::string_view extension) const;
    bool isVersionNameAppendedToApkFilename() const { return mVersionNameAppendedToApkFilename; }
    void setVersionNameAppendedToApkFilename(bool appended) { mVersionNameAppendedToApkFilename = appended; }
    std::string getTargetApkFilename() const { return getTargetApkFilename(""); }
    // "My_Bible-1.0-arm.apk": the chosen or default name, the version name
    // when it is appended, the ABI's suffix when one is given.
    std::string getTargetApkFilename(std::string_view abiName) const;
    // "arm" for "armeabi-v7a"; any other ABI name as it is.
    static std::string getAbiSuffixForApkFilename(std::string_view abiName);

    // The largest level that the app, its analytics and its font handling need.
    int32_t getRequiredMinSdkVersion() const;
    int32_t getMinSdkVersion() const { return mMinSdkVersion; }
    void setMinSdkVersion(int32_t version) { mMinSdkVersion = version; }
    // None when the app definition named no known location.
    std::optional<ALCAppInstallLocation> getInstallLocation() const { return mInstallLocation; }
    void setInstallLocation(std::optional<ALCAppInstallLocation> location) { mInstallLocation = location; }

    int32_t getIpaBuildNumber() const { return mIpaBuildNumber; }
    void setIpaBuildNumber(int32_t buildNumber) { mIpaBuildNumber = buildNumber; }
    const std::string& getIpaFilename() const { return mIpaFilename; }
    void setIpaFilename(std::string_view filename) { mIpaFilename = filename; }
    bool isVersionNameAppendedToIpaFilename() const { return mVersionNameAppendedToIpaFilename; }
    void setVersionNameAppendedToIpaFilename(bool appended) { mVersionNameAppendedToIpaFilename = appended; }
    const std::string& getIpaVersionName() const { return mIpaVersionName; }
    void setIpaVersionName(std::string_view versionName) { mIpaVersionName = versionName; }
    std::string getTargetIpaFilename() const;

    // "main.<version code>.<package>.obb".
    std::string getMainExpansionFileName() const;

    // True when the builder, not an app, reads this model.
    bool isFolvane() const { return mIsFolvane; }
    void setIsFolvane(bool isFolvane) { mIsFolvane = isFolvane; }

    // Whether asset files (book texts, contents, timings) are gzip-compressed.
    bool isDataCompressed() const { return mDataCompressed; }
    void setDataCompressed(bool compressed) { mDataCompressed = compressed; }

    // --- Audio clips -----------------------------------------------------------------------
    vellumry::OwnedList<ALCAudioFileInfo>& getAudioClips() { return mAudioClips; }
    const vellumry::OwnedList<ALCAudioFileInfo>& getAudioClips() const { return mAudioClips; }
    bool hasAudioClip() const { return !mAudioClips.empty(); }
    ALCAudioFileInfo& addAudioClip(std::string_view filename);
    // The first clip whose bare name (no folder, no extension) is the
    // requested one's, ignoring case: "audio/Beep.ogg" finds "beep.mp3".
    // Only reads: names remembered by fillAudioClipsCache answer at once.
    ALCAudioFileInfo* getAudioClipForFilename(std::string_view filename);
    const ALCAudioFileInfo* getAudioClipForFilename(std::string_view filename) const;
    bool hasAudioClipFilename(std::string_view filename) const;
    // Remembers each clip's own file name with the clip it finds, once the
    // model is complete, so that later lookups change nothing.
    void fillAudioClipsCache();
    void clearAudioClipsCache() { mAudioClipLookup.clear(); }
    // The configuration's source of the clip's source id; nullptr without one.
    ALCAudioSource* getAudioSource(const ALCAudioFileInfo* fileInfo);
    // Hooks for kinds whose books refer to audio sources; the base knows none.
    virtual bool isAudioSourceUsed(std::string_view sourceId) const;
    virtual void updateAudioSourceId(std::string_view oldId, std::string_view newId);

protected:
    ALCAppDefinition();

private:
    const ALCAudioFileInfo* findAudioClip(std::string_view filename) const;

    ALCTranslations mAppName;
    std::string mPackageName;
    std::string mProjectName;
    std::string mProjectDescription;
    std::optional<std::string> mFilename;
    std::string mApkFilename;
    bool mVersionNameAppendedToApkFilename = true;
    std::optional<ALCAppInstallLocation> mInstallLocation = ALCAppInstallLocation::PREFER_EXTERNAL;
    bool mDataCompressed = true;
    ALCAbout mAbout;
    vellumry::OwnedList<ALCAudioFileInfo> mAudioClips;
    // Requested file name to the clip found for it.
    vellumry::StringMap<ALCAudioFileInfo*> mAudioClipLookup;
    std::unique_ptr<ALCPublishing> mPublishing;
    ALCSigning mSigning;
    ALCResigning mResigning;
    bool mModified = false;
    bool mInterfaceStringsInstalled = false;
    int32_t mVersionCode = 1;
    std::string mVersionName = "1.0";
    int32_t mMinSdkVersion = DEFAULT_MIN_SDK_VERSION;
    bool mIsFolvane = false;
    int32_t mIpaBuildNumber = 1;
    std::string mIpaVersionName = "1.0";
    std::string mIpaFilename;
    bool mVersionNameAppendedToIpaFilename = true;
};
