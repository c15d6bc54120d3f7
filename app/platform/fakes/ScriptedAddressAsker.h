#pragma once

#include "app/platform/OutsideAddressAsker.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::platform {

// Records every address the reader is asked about; answers at once when
// told how, else holds the question until the test answers it.
class ScriptedAddressAsker : public OutsideAddressAsker {
public:
    void ask(const std::string& address, Answered answered) override {
        asked.push_back(address);
        if (answerAtOnce) {
            answered(*answerAtOnce);
            return;
        }
        mPending = std::move(answered);
    }

    // Answers the question held; false when there is none.
    bool answer(bool open) {
        if (!mPending) {
            return false;
        }
        Answered pending = std::exchange(mPending, {});
        pending(open);
        return true;
    }

    std::vector<std::string> asked;
    std::optional<bool> answerAtOnce;

private:
    Answered mPending;
};

} // namespace vellumry::platform
