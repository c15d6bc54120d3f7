#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/writingsystem/ALCSortMethodType.h"

// How the texts of one writing system are to be ordered, with the data each
// kind of ordering needs. Simple lines are the form a publisher edits: one
// line per sort position holding that position's letters separated by
// spaces ("A a"); they turn into collation rules in the ICU tailoring syntax.
class ALCSortMethod {
public:
    ALCSortMethod() = default;

    ALCSortMethodType getSortType() const { return mSortType; }
    void setSortType(ALCSortMethodType sortType) { mSortType = sortType; }

    // Collation rules for ICU_RULES; none until set.
    const std::optional<std::string>& getRules() const { return mRules; }
    void setRules(std::string_view rules) { mRules = std::string(rules); }

    // The language whose order SAME_AS follows; "" by default.
    const std::string& getSameAsLangCode() const { return mSameAsLangCode; }
    void setSameAsLangCode(std::string_view code) { mSameAsLangCode = code; }

    // The simple lines themselves, for callers to change or extend.
    std::vector<std::string>& getSimpleLines() { return mSimpleLines; }
    const std::vector<std::string>& getSimpleLines() const { return mSimpleLines; }
    // The lines of the text, cut at CR LF, LF or CR; empty lines at its end
    // are dropped.
    void setSimpleLines(std::string_view text);
    // Every line followed by CR LF; "" when there are no lines.
    std::string getSimpleLinesAsString() const;
    // "A a", "B b" ... "Z z", each followed by CR LF: where a publisher starts.
    static std::string getDefaultSimpleLinesAsString();

    // The simple lines as rules: "&", then each line's letters, the first
    // after " " and the others after " , ", with " <" between lines. The
    // lines "A a" and "B b" give "& A , a < B , b".
    std::string buildRulesFromCustomSimpleLines() const;
    std::string getSimpleRules() const { return buildRulesFromCustomSimpleLines(); }

private:
    ALCSortMethodType mSortType = ALCSortMethodType::DEFAULT;
    std::optional<std::string> mRules;
    std::string mSameAsLangCode;
    std::vector<std::string> mSimpleLines;
};
