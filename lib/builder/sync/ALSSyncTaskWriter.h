#pragma once

#include "common/writer/ALCXmlWriter.h"
#include "scripture/phrases/ALSSyncTask.h"

#include <string>
#include <string_view>
#include <vector>

// Writes what the forced aligner needs to align each chapter's phrase list
// with its audio: one job configuration file in XML listing every task, or,
// per task, a one-line configuration string of key=value pairs joined by
// vertical bars. Nothing here runs the aligner.
//
// Values go into the XML escaped, so a name with "&" or "<" cannot change the
// document. A task string cannot escape anything, so a value that would add
// or change keys ("|", "=", a line break) is refused instead. Numbers never
// depend on the process's locale.
class ALSSyncTaskWriter : public ALCXmlWriter {
public:
    // A task configuration string, or why none could be made.
    struct TaskConfigString {
        bool ok = false;
        std::string value;
        std::string error;

        explicit operator bool() const { return ok; }
    };

    explicit ALSSyncTaskWriter(std::vector<ALSSyncTask> tasks) : mTasks(std::move(tasks)) {}

    const std::vector<ALSSyncTask>& getTasks() const { return mTasks; }

    // The whole job configuration; the document starts afresh each call.
    std::string getConfigXml(std::string_view jobFilename);

    // The configuration of one task. A non-blank head-seconds text replaces
    // the fixed head length.
    static TaskConfigString getTaskConfigString(const ALSSyncTask& task, std::string_view headSeconds);
    // The fixed head length when the head is not detected automatically and
    // is longer than 0; "" otherwise.
    static std::string getHeadSecondsString(const ALSSyncTask& task);

    // Two decimals with a full stop: 6 gives "6.00", 0.2 gives "0.20".
    static std::string formatDouble(double value);
    // No decimals: 50 gives "50".
    static std::string formatInt(double value);

private:
    void writeTask(const ALSSyncTask& task, std::string_view taskId);
    void writeDetection(const ALSSyncTaskDetect& detect, std::string_view lengthTag, std::string_view minTag,
                        std::string_view maxTag);
    void writeElement(int32_t level, std::string_view tag, std::string_view value);

    std::vector<ALSSyncTask> mTasks;
};
