#pragma once

#include <string>
#include <string_view>

// The Android signing key of an app: keystore file, alias, and the two
// passwords. The plain passwords live in memory only; the app definition
// stores the encrypted forms. None of them is ever logged or shown.
class ALCSigning {
public:
    ALCSigning() = default;

    const std::string& getKeystoreFilename() const { return mKeystoreFilename; }
    void setKeystoreFilename(std::string_view filename) { mKeystoreFilename = filename; }
    const std::string& getKeystorePassword() const { return mKeystorePassword; }
    void setKeystorePassword(std::string_view password) { mKeystorePassword = password; }
    const std::string& getKeystorePasswordEncrypted() const { return mKeystorePasswordEncrypted; }
    void setKeystorePasswordEncrypted(std::string_view password) { mKeystorePasswordEncrypted = password; }
    const std::string& getAlias() const { return mAlias; }
    void setAlias(std::string_view alias) { mAlias = alias; }
    const std::string& getAliasPassword() const { return mAliasPassword; }
    void setAliasPassword(std::string_view password) { mAliasPassword = password; }
    const std::string& getAliasPasswordEncrypted() const { return mAliasPasswordEncrypted; }
    void setAliasPasswordEncrypted(std::string_view password) { mAliasPasswordEncrypted = password; }

private:
    std::string mKeystoreFilename;
    std::string mKeystorePassword;
    std::string mKeystorePasswordEncrypted;
    std::string mAlias;
    std::string mAliasPassword;
    std::string mAliasPasswordEncrypted;
};
