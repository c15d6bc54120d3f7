#pragma once

#include "app/platform/OutsideAddressAsker.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::platform {

// Records every address the reader is asked about and every word the
// reader is told; answers at once when told how, else holds the question
// (or the word) until the test answers it.
class ScriptedAddressAsker : public OutsideAddressAsker {
public:
    void ask(const OutsideAddress& address, Answered answered) override {
        asked.push_back(address.address);
        shown.push_back(address);
        if (answerAtOnce) {
            answered(*answerAtOnce);
            return;
        }
        mPending = std::move(answered);
    }

    void tell(const std::string& why, Read read) override {
        told.push_back(why);
        if (answerAtOnce) {
            read();
            return;
        }
        mPending = [read = std::move(read)](bool) { read(); };
    }

    // Answers the question (or closes the word) held; false when there is none.
    bool answer(bool open) {
        if (!mPending) {
            return false;
        }
        Answered pending = std::exchange(mPending, {});
        pending(open);
        return true;
    }

    std::vector<std::string> asked;
    std::vector<OutsideAddress> shown;
    std::vector<std::string> told;
    std::optional<bool> answerAtOnce;

private:
    Answered mPending;
};

} // namespace vellumry::platform
