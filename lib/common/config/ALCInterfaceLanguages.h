#pragma once

#include "common/writingsystem/ALCWritingSystems.h"

// The writing systems offered as languages of the interface.
class ALCInterfaceLanguages : public ALCWritingSystems {
public:
    // When set, the interface-language setting defaults to the device's
    // preferred language where that is one of these.
    bool isUseSystemLanguageAsDefault() const { return mUseSystemLanguageAsDefault; }
    void setUseSystemLanguageAsDefault(bool useSystemLanguage) { mUseSystemLanguageAsDefault = useSystemLanguage; }

private:
    bool mUseSystemLanguageAsDefault = true;
};
