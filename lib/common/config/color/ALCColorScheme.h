/*
 * Holds a scheme's name, hue, shades and accent as plain text, neither checked nor resolved here,
 * together with a list of colour definitions of its own. A shade means nothing alone: it has to be
 * paired with the primary hue to name a palette colour, whereas the accent is a single value
 * without a shade.
 */
#pragma once

#include "common/config/color/ALCColorDefs.h"

#include <string>
#include <utility>

// A colour scheme of the app's chrome: a hue of the Material Design palette
// with the shade numbers of its primary, dark and status-bar colours, and an
// accent colour.
class ALCColorScheme {
public:
    // Sets the name only; hue, shades and accent stay empty until their setters are called.
    explicit ALCColorScheme(std::string name) : mName(std::move(name)) {}

    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    ALCColorDefs& getColorDefs() { return mDefs; }
    const ALCColorDefs& getColorDefs() const { return mDefs; }

    const std::string& getPrimaryColor() const { return mPrimaryColor; }
    void setPrimaryColor(std::string hue) { mPrimaryColor = std::move(hue); }
    const std::string& getPrimaryColorNumber() const { return mPrimaryColorNumber; }
    void setPrimaryColorNumber(std::string shade) { mPrimaryColorNumber = std::move(shade); }
    const std::string& getDarkColorNumber() const { return mDarkColorNumber; }
    void setDarkColorNumber(std::string shade) { mDarkColorNumber = std::move(shade); }
    const std::string& getStatusBarColorNumber() const { return mStatusBarColorNumber; }
    void setStatusBarColorNumber(std::string shade) { mStatusBarColorNumber = std::move(shade); }
    const std::string& getAccentColor() const { return mAccentColor; }
    void setAccentColor(std::string color) { mAccentColor = std::move(color); }

private:
    std::string mName;
    std::string mPrimaryColor;
    std::string mPrimaryColorNumber;
    std::string mDarkColorNumber;
    std::string mStatusBarColorNumber;
    std::string mAccentColor;
    // The list's constructor demands a type, so the empty one is given here.
    ALCColorDefs mDefs{""};
};
