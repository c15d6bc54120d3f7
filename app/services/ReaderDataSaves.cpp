/*
 * Keeps the account of failed saves: which kinds of data are failing, which changes wait, and what
 * the reader has been told. A save reports its outcome to `record`, which updates the waiting list
 * and passes a first failure to `tell`; that logs it and gives it to the listener or queues it.
 * Asking to save again runs the stored callbacks, whose own calls to `record` empty the list.
 */
#include "app/services/ReaderDataSaves.h"

#include "common/utils/Log.h"

#include <algorithm>
#include <utility>

namespace vellumry::services {

namespace {

// What waits of a kind when its model names nothing more exact.
std::string_view kindInWords(ReaderDataSaves::Data data) {
    switch (data) {
    case ReaderDataSaves::Data::Annotations:
        return "changes to your bookmarks, highlights and notes";
    case ReaderDataSaves::Data::History:
        return "your reading history";
    case ReaderDataSaves::Data::Settings:
        return "changes to your settings";
    }
    return {};
}

} // namespace

void ReaderDataSaves::setListener(Listener listener) {
    mListener = std::move(listener);
    // Queued messages go out oldest first, each taken off the queue before the listener runs, so
    // none is handed over twice. An empty listener leaves the queue as it is.
    while (mListener && !mUntold.empty()) {
        const std::string message = std::move(mUntold.front());
        mUntold.pop_front();
        mListener(message);
    }
}

void ReaderDataSaves::setReadOnly(std::string reason) {
    mReadOnly = std::move(reason);
    // With the flags set, `failing` answers true for each kind, and `record` does not clear them
    // on a success while `mReadOnly` holds a reason.
    mFailing.fill(true);
    tell(*mReadOnly);
}

Result ReaderDataSaves::readOnlyFailure() const {
    return Result::failed({}, mReadOnly.value_or("the reader's data is read-only in this run"));
}

void ReaderDataSaves::settingsFileRefused(const Result& refusal) {
    // Set before any save has failed, so that `record` takes the next failure for a continuing one
    // and stays quiet. A successful save of the settings clears it, and a failure after that is
    // told again.
    mFailing[index(Data::Settings)] = true;
    tell("Your settings cannot be read or saved (" + refusal.describe() +
         "), so they start from their defaults. Your changes stay in this window only, and what is there is left "
         "as it is.");
}

void ReaderDataSaves::record(Data data, const Result& result, std::string_view what, Naming naming) {
    bool& failing = mFailing[index(data)];
    if (result.isUsable()) {
        if (!mReadOnly) {
            failing = false;
        }
        // The entries kept move to the front in their old order, and `stored` is the tail to
        // erase. When nothing of this kind waited, the tail is empty and the waiting listener is
        // not called.
        const auto stored = std::ranges::remove(mWaiting, data, &WaitingChange::data);
        if (stored.begin() != mWaiting.end()) {
            mWaiting.erase(stored.begin(), stored.end());
            // The reason may belong to another kind that still waits, so it goes only with the
            // last entry.
            if (mWaiting.empty()) {
                mLastReason.reset();
            }
            waitingChanged();
        }
        return;
    }
    mLastReason = reasonInWords(result);
    const WaitingChange change{data, std::string(what.empty() ? kindInWords(data) : what)};
    const WaitingChange kindAsAWhole{data, std::string(kindInWords(data))};
    // A kind's own words stand for all of it only while nothing more exact
    // is named.
    if (!what.empty() && naming == Naming::ReplacesKind) {
        std::erase_if(mWaiting, [data](const WaitingChange& waiting) { return waiting.data == data; });
    } else if (!what.empty()) {
        std::erase(mWaiting, kindAsAWhole);
    }
    // Looked up after the erasing above. An unnamed failure adds the kind's words only if nothing
    // of the kind waits: after "deleting the bookmark on John 3:17" it adds nothing. In the other
    // order, the named change takes the place of the kind's words.
    const bool kindWaits = std::ranges::find(mWaiting, data, &WaitingChange::data) != mWaiting.end();
    // A change that fails again under the same name keeps its first place in the list.
    if (std::ranges::find(mWaiting, change) == mWaiting.end() && (!what.empty() || !kindWaits)) {
        mWaiting.push_back(change);
    }
    // Told on the step from working to failing, so a run of failures gives one message, while the
    // list and its listener follow each of them.
    if (!mReadOnly && !failing) {
        failing = true;
        tell(failureMessage(data, result));
    }
    waitingChanged();
}

std::string ReaderDataSaves::waitingSummary() const {
    if (mWaiting.empty()) {
        return {};
    }
    std::string summary = "Not saved yet: ";
    for (std::size_t i = 0; i < mWaiting.size(); ++i) {
        summary += (i > 0 ? "; " : "") + mWaiting[i].what;
    }
    return summary + ".";
}

void ReaderDataSaves::setSaveAgain(Data data, std::function<void()> saveAgain) {
    mSaveAgain[index(data)] = std::move(saveAgain);
}

bool ReaderDataSaves::saveAgain() {
    for (const Data data : {Data::Annotations, Data::History, Data::Settings}) {
        // Looked up anew for each kind, because the callback before it may have changed the list
        // through `record`. A kind that waits without a callback is passed over and keeps the
        // answer false.
        const bool waits = std::ranges::find(mWaiting, data, &WaitingChange::data) != mWaiting.end();
        if (waits && mSaveAgain[index(data)]) {
            // A copy: the call may set it anew.
            const std::function<void()> saveAgain = mSaveAgain[index(data)];
            saveAgain();
        }
    }
    return mWaiting.empty();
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
    return what + " (" + reasonInWords(failure) +
           "). What is not saved stays in this window, marked as not saved, and is saved with your next change or "
           "when you choose to save again.";
}

std::string ReaderDataSaves::reasonInWords(const Result& failure) {
    // The system's reason ends the message ("cannot create a file beside
    // it: No space left on device").
    const std::size_t last = failure.message.rfind(": ");
    // The text after the last ": " is kept, or the whole message when it has none. "cannot create
    // a file beside it: No space left on device" for the file notes.xml gives "No space left on
    // device, writing notes.xml".
    std::string reason = last == std::string::npos ? failure.message : failure.message.substr(last + 2);
    if (reason.empty()) {
        reason = "the file could not be written";
    }
    return failure.file.empty() ? reason : reason + ", writing " + failure.file;
}

void ReaderDataSaves::tell(const std::string& message) {
    log::write(message);
    if (mListener) {
        mListener(message);
    } else {
        mUntold.push_back(message);
    }
}

void ReaderDataSaves::waitingChanged() {
    if (mWaitingListener) {
        mWaitingListener();
    }
}

} // namespace vellumry::services
