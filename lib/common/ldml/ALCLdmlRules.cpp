#include "common/ldml/ALCLdmlRules.h"

#include <memory>

ALCLdmlRule& ALCLdmlRules::add(std::string_view ruleType, std::string_view value) {
    return mRules.emplace(ruleType, value);
}

ALCLdmlResetRule& ALCLdmlRules::addResetRule() {
    auto rule = std::make_unique<ALCLdmlResetRule>();
    ALCLdmlResetRule& added = *rule;
    mRules.add(std::move(rule));
    return added;
}
