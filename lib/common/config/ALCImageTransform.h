/*
 * Holds an optional file name and a rotation that starts at 0.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An image's rotation as a document notes it.
class ALCImageTransform {
public:
    ALCImageTransform() = default;

    const std::optional<std::string>& getFilename() const { return mFilename; }
    // Copies the text, so the caller's buffer may go; even an empty name counts as present
    // afterwards.
    void setFilename(std::string_view filename) { mFilename = std::string(filename); }
    // Degrees.
    double getRotation() const { return mRotation; }
    void setRotation(double degrees) { mRotation = degrees; }

private:
    std::optional<std::string> mFilename;
    double mRotation = 0.0;
};
