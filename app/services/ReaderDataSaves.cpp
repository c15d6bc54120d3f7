#include "app/services/ReaderDataSaves.h"

#include "common/utils/Log.h"

#include <utility>

namespace vellumry::services {

void ReaderDataSaves::setListener(Listener listener) {
    mListener = std::move(listener);
    while (mListener && !mUntold.empty()) {
        const std::string message = std::move(mUntold.front());
        mUntold.pop_front();
        mListener(message);
    }
}

void ReaderDataSaves::setReadOnly(std::string reason) {
    mReadOnly = std::move(reason);
    mFailing.fill(true);
    tell(*mReadOnly);
}

Result ReaderDataSaves::readOnlyFailure() const {
    return Result::failed({}, mReadOnly.value_or("the reader's data is read-only in this run"));
}

void ReaderDataSaves::settingsFileRefused(const Result& refusal) {
    mFailing[index(Data::Settings)] = true;
    tell("Your settings cannot be read or saved (" + refusal.describe() +
         "), so they start from their defaults. Your changes stay in this window only, and what is there is left "
         "as it is.");
}

void ReaderDataSaves::record(Data data, const Result& result) {
    bool& failing = mFailing[index(data)];
    if (mReadOnly) {
        return;
    }
    if (result.isUsable()) {
        failing = false;
        return;
    }
    if (!failing) {
        failing = true;
        tell(failureMessage(data, result));
    }
}

std::string ReaderDataSaves::failureMessage(Data data, const Result& failure) {
    std::string what;
    switch (data) {
    case Data::Annotations:
        what = "Your bookmarks, highlights and notes could not be saved";
        break;
    case Data::History:
        what = "Your reading history could not be saved";
        break;
    case Data::Settings:
        what = "Your settings could not be saved";
        break;
    }
    return what + " (" + failure.describe() +
           "). The changes stay in this window and are saved again with your next change.";
}

void ReaderDataSaves::tell(const std::string& message) {
    log::write(message);
    if (mListener) {
        mListener(message);
    } else {
        mUntold.push_back(message);
    }
}

} // namespace vellumry::services
