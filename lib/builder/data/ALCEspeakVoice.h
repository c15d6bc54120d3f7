#pragma once

#include <string>
#include <utility>

// One voice of the eSpeak speech synthesizer: the name it shows and the code
// (its voice file's name) that selects it.
class ALCEspeakVoice {
public:
    ALCEspeakVoice(std::string name, std::string code) : mName(std::move(name)), mCode(std::move(code)) {}

    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& getCode() const { return mCode; }
    void setCode(std::string code) { mCode = std::move(code); }

private:
    std::string mName;
    std::string mCode;
};
