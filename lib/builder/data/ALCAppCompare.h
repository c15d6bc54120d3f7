#pragma once

class ALCAppDefinition;

// Orders app definitions by project name, code point by code point, capitals
// before small letters.
class ALCAppCompare {
public:
    ALCAppCompare() = delete;

    // Negative, zero or positive as `a` comes before, with or after `b`.
    // Reading a blank project name fixes it to the app name (see
    // ALCAppDefinition::getProjectName), hence the non-const arguments.
    static int compare(ALCAppDefinition& a, ALCAppDefinition& b);
};
