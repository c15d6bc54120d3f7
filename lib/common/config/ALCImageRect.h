#pragma once

#include <string>

// The part of a picture shown at one moment of a pan and zoom, as fractions
// of the picture's width and height: (0, 0, 1, 1) is the whole picture.
class ALCImageRect {
public:
    ALCImageRect(float left, float top, float width, float height)
        : mLeft(left), mTop(top), mWidth(width), mHeight(height) {}

    float getLeft() const { return mLeft; }
    float getTop() const { return mTop; }
    float getWidth() const { return mWidth; }
    float getHeight() const { return mHeight; }

    // The stored text form: left, top, width and height written by fmt and
    // joined by single spaces ("0.100 0.250 0.500 0.500", "0 0 1 1").
    std::string getAsString() const;

    // A whole number as an integer ("2", "-1"); anything else with three
    // decimals, rounded half up, and a full stop whatever the locale
    // ("0.333", "12.500").
    static std::string fmt(double value);

    bool operator==(const ALCImageRect&) const = default;

private:
    float mLeft;
    float mTop;
    float mWidth;
    float mHeight;
};
