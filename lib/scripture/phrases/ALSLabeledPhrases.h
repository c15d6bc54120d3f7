#pragma once

#include "scripture/phrases/ALSLabeledPhrase.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The labelled phrases of a chapter (or of a picture book read from one
// audio file), in text order.
class ALSLabeledPhrases {
public:
    using const_iterator = std::vector<ALSLabeledPhrase>::const_iterator;

    void add(std::string_view label, std::string_view phrase) { mPhrases.emplace_back(label, phrase); }
    // The first phrase with exactly that label; nullptr when none has it.
    const ALSLabeledPhrase* getFromLabel(std::string_view label) const;

    std::size_t size() const { return mPhrases.size(); }
    bool isEmpty() const { return mPhrases.empty(); }
    ALSLabeledPhrase& get(std::size_t index) { return mPhrases.at(index); }
    const ALSLabeledPhrase& get(std::size_t index) const { return mPhrases.at(index); }
    std::vector<ALSLabeledPhrase>::iterator begin() { return mPhrases.begin(); }
    std::vector<ALSLabeledPhrase>::iterator end() { return mPhrases.end(); }
    const_iterator begin() const { return mPhrases.begin(); }
    const_iterator end() const { return mPhrases.end(); }

private:
    std::vector<ALSLabeledPhrase> mPhrases;
};
