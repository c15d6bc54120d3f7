#include "common/ldml/LdmlSortRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/ldml/ALCLdmlResetRule.h"
#include "common/ldml/ALCLdmlRules.h"
#include "common/utils/ALCStringUtils.h"

namespace vellumry::ldml {

namespace {

struct Operator {
    std::string_view ruleType;
    std::string_view text;
};

// The starred forms apply to each character of their text in turn.
constexpr std::array<Operator, 8> kOperators{{
    {"p", "<"},
    {"s", "<<"},
    {"t", "<<<"},
    {"i", "="},
    {"pc", " <* "},
    {"sc", " <<* "},
    {"tc", " <<<* "},
    {"ic", " =* "},
}};

struct PositionName {
    std::string_view ldml;
    std::string_view icu;
};

// The two positions ICU names otherwise; every other position reads the same
// with spaces for underscores.
constexpr std::array<PositionName, 2> kRenamedPositions{{
    {"first_non_ignorable", "first regular"},
    {"last_non_ignorable", "last regular"},
}};

std::string icuPosition(std::string_view ldmlPosition) {
    for (const auto& [ldml, icu] : kRenamedPositions) {
        if (ldml == ldmlPosition) {
            return std::string(icu);
        }
    }
    std::string position(ldmlPosition);
    std::replace(position.begin(), position.end(), '_', ' ');
    return position;
}

std::string_view operatorOf(std::string_view ruleType) {
    for (const auto& [type, text] : kOperators) {
        if (type == ruleType) {
            return text;
        }
    }
    return {};
}

void appendReset(std::string& text, const ALCLdmlResetRule& reset) {
    if (!text.empty()) {
        text += '\n';
    }
    if (reset.hasValue()) {
        text += '&';
        text += reset.getValue();
    } else if (reset.hasResetPosition()) {
        text += "&[";
        text += icuPosition(reset.getResetPosition());
        text += ']';
    }
}

} // namespace

std::vector<std::string> simpleLinesFromRules(const ALCLdmlRules& rules) {
    std::vector<std::string> lines;
    std::string line;
    for (const ALCLdmlRule& rule : rules) {
        if (rule.getRuleType() == "p") {
            if (ALCStringUtils::isNotBlank(line)) {
                lines.push_back(line);
            }
            line = rule.getValue();
        } else if (rule.getRuleType() == "s") {
            line += ' ';
            line += rule.getValue();
        }
    }
    if (ALCStringUtils::isNotBlank(line)) {
        lines.push_back(line);
    }
    return lines;
}

std::string icuRulesFromRules(const ALCLdmlRules& rules) {
    std::string text;
    for (const ALCLdmlRule& rule : rules) {
        if (const auto* reset = dynamic_cast<const ALCLdmlResetRule*>(&rule)) {
            appendReset(text, *reset);
            continue;
        }
        const std::string_view op = operatorOf(rule.getRuleType());
        if (!op.empty()) {
            text += op;
            text += rule.getValue();
        }
    }
    return text;
}

} // namespace vellumry::ldml
