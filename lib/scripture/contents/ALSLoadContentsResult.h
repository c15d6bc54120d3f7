#pragma once

#include <optional>
#include <string>
#include <utility>

// The outcome of loading the contents file: whether it worked and, when it
// did not, possibly why.
class ALSLoadContentsResult {
public:
    ALSLoadContentsResult(bool success, std::optional<std::string> errorMessage)
        : mSuccess(success), mErrorMessage(std::move(errorMessage)) {}

    bool getSuccess() const { return mSuccess; }
    const std::optional<std::string>& getErrorMessage() const { return mErrorMessage; }

private:
    bool mSuccess;
    std::optional<std::string> mErrorMessage;
};
