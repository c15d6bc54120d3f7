#include "builder/sync/ALSSyncTaskWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/xml/XmlEscaping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

constexpr std::string_view kAssetsFolder = "assets/";
constexpr std::string_view kNewAlignerVersion = "1.2.1";

std::string formatFixed(double value, int precision) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision);
    if (error != std::errc()) {
        // Only a magnitude beyond the buffer gets here; keep it readable.
        return std::to_string(value);
    }
    return std::string(buffer.data(), end);
}

bool isHeadOrTailAuto(const ALSSyncTask& task) {
    return task.getDetectHead().isAutoDetect() || task.getDetectTail().isAutoDetect();
}

// The algorithm's text without its digits ("percent50" becomes "percent").
std::string algorithmName(ALSSyncTaskAdjustBoundaryAlgorithm algorithm) {
    std::string name(algorithm.getText());
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    return name;
}

struct BoundaryValue {
    std::string_view key;
    std::string text;
};

// The key and value of the algorithm's value line; the middle of the gap is
// always 50 percent, whatever the task's value.
BoundaryValue boundaryValue(const ALSSyncTask& task) {
    const double value = task.getAdjustBoundaryValue();
    switch (task.getAdjustBoundaryAlgorithm()) {
    case ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT:
        return {"task_adjust_boundary_percent_value", ALSSyncTaskWriter::formatInt(value)};
    case ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50:
        return {"task_adjust_boundary_percent_value", "50"};
    case ALSSyncTaskAdjustBoundaryAlgorithm::AFTER_CURRENT:
        return {"task_adjust_boundary_aftercurrent_value", ALSSyncTaskWriter::formatDouble(value)};
    case ALSSyncTaskAdjustBoundaryAlgorithm::BEFORE_NEXT:
        return {"task_adjust_boundary_beforenext_value", ALSSyncTaskWriter::formatDouble(value)};
    case ALSSyncTaskAdjustBoundaryAlgorithm::RATE:
        return {"task_adjust_boundary_rate_value", ALSSyncTaskWriter::formatDouble(value)};
    case ALSSyncTaskAdjustBoundaryAlgorithm::NONE:
        break;
    }
    return {};
}

// A character that would end the value and start another key, or "" for none.
std::string_view keyBreakingCharacter(std::string_view value) {
    for (const char c : value) {
        switch (c) {
        case '|':
            return "\"|\"";
        case '=':
            return "\"=\"";
        case '\n':
        case '\r':
            return "a line break";
        default:
            break;
        }
    }
    return {};
}

} // namespace

std::string ALSSyncTaskWriter::formatDouble(double value) {
    return formatFixed(value, 2);
}

std::string ALSSyncTaskWriter::formatInt(double value) {
    return formatFixed(value, 0);
}

std::string ALSSyncTaskWriter::getHeadSecondsString(const ALSSyncTask& task) {
    const ALSSyncTaskDetect& head = task.getDetectHead();
    if (!head.isAutoDetect() && head.getFixedSeconds() > 0) {
        return formatDouble(head.getFixedSeconds());
    }
    return {};
}

// --- Job configuration ---------------------------------------------------------------------

void ALSSyncTaskWriter::writeElement(int32_t level, std::string_view tag, std::string_view value) {
    std::string line;
    line.reserve(tag.size() * 2 + value.size() + 5);
    line += '<';
    line += tag;
    line += '>';
    line += vellumry::xml::escapeText(value);
    line += "</";
    line += tag;
    line += '>';
    addLine(level, line);
}

std::string ALSSyncTaskWriter::getConfigXml(std::string_view jobFilename) {
    clear();
    const std::string language =
        mTasks.empty() ? std::string("en") : mTasks.front().getLangCode().value_or(std::string());

    addLine(0, R"(<?xml version="1.0" encoding="utf-8"?>)");
    addLine(0, "<job>");
    writeElement(1, "job-language", language);
    writeElement(1, "job-description", "aeneas text-audio synchronisation tasks");
    addLine(0, "");
    addLine(1, "<tasks>");
    int32_t written = 0;
    for (const ALSSyncTask& task : mTasks) {
        if (!ALCStringUtils::isNotBlank(task.getAudioFilename())) {
            continue;
        }
        ++written;
        if (written > 1) {
            addLine(0, "");
        }
        std::array<char, 16> id{};
        std::snprintf(id.data(), id.size(), "task%03d", written);
        writeTask(task, id.data());
    }
    addLine(1, "</tasks>");
    addLine(0, "");
    writeElement(1, "os_job_file_name", jobFilename);
    writeElement(1, "os_job_file_container", "zip");
    writeElement(1, "os_job_file_hierarchy_type", "flat");
    writeElement(1, "os_job_file_hierarchy_prefix", ".");
    addLine(0, "</job>");
    return getXmlAsString();
}

void ALSSyncTaskWriter::writeTask(const ALSSyncTask& task, std::string_view taskId) {
    addLine(2, "<task>");
    writeElement(3, "task_language", task.getLangCode().value_or(std::string()));
    writeElement(3, "task_description", taskId);
    writeElement(3, "task_custom_id", taskId);
    writeElement(3, "is_text_file",
                 std::string(kAssetsFolder) +
                     ALCStringUtils::filenameWithoutPath(task.getPhrasesFilename().value_or(std::string())));
    writeElement(3, "is_text_type", "parsed");
    writeElement(3, "is_audio_file",
                 std::string(kAssetsFolder) +
                     ALCStringUtils::filenameWithoutPath(task.getAudioFilename().value_or(std::string())));
    if (isHeadOrTailAuto(task)) {
        writeElement(3, "os_task_file_head_tail_format", "hidden");
    }
    writeDetection(task.getDetectHead(), "is_audio_file_head_length", "is_audio_file_detect_head_min",
                   "is_audio_file_detect_head_max");
    writeDetection(task.getDetectTail(), "is_audio_file_tail_length", "is_audio_file_detect_tail_min",
                   "is_audio_file_detect_tail_max");
    if (task.hasAdjustBoundaryAlgorithm()) {
        writeElement(3, "task_adjust_boundary_algorithm", algorithmName(task.getAdjustBoundaryAlgorithm()));
        const BoundaryValue value = boundaryValue(task);
        writeElement(3, value.key, value.text);
    }
    writeElement(3, "os_task_file_name", task.getOutputFilename().value_or(std::string()));
    writeElement(3, "os_task_file_format", "tsv");
    addLine(2, "</task>");
}

void ALSSyncTaskWriter::writeDetection(const ALSSyncTaskDetect& detect, std::string_view lengthTag,
                                       std::string_view minTag, std::string_view maxTag) {
    switch (detect.getDetectMode()) {
    case ALSSyncTaskDetectMode::FIXED_LENGTH:
        writeElement(3, lengthTag, formatDouble(detect.getFixedSeconds()));
        break;
    case ALSSyncTaskDetectMode::AUTO_DETECT:
        writeElement(3, minTag, formatDouble(detect.getAutoDetectMinSeconds()));
        writeElement(3, maxTag, formatDouble(detect.getAutoDetectMaxSeconds()));
        break;
    case ALSSyncTaskDetectMode::NONE:
        break;
    }
}

// --- Task configuration string -------------------------------------------------------------------

ALSSyncTaskWriter::TaskConfigString ALSSyncTaskWriter::getTaskConfigString(const ALSSyncTask& task,
                                                                           std::string_view headSeconds) {
    const std::string language = task.getLangCode().value_or(std::string());
    struct Checked {
        std::string_view what;
        std::string_view value;
    };
    for (const Checked& checked : {Checked{"language code", language}, Checked{"head length", headSeconds}}) {
        if (const std::string_view found = keyBreakingCharacter(checked.value); !found.empty()) {
            TaskConfigString refused;
            refused.error = "The task's " + std::string(checked.what) + " \"" + std::string(checked.value) +
                            "\" contains " + std::string(found) +
                            ", which would change the keys of the task configuration.";
            return refused;
        }
    }

    std::string config = "task_language=" + language;
    config += "|is_text_type=parsed";
    config += "|os_task_file_format=tsv";
    if (isHeadOrTailAuto(task)) {
        config += "|os_task_file_head_tail_format=hidden";
    }

    const ALSSyncTaskDetect& head = task.getDetectHead();
    switch (head.getDetectMode()) {
    case ALSSyncTaskDetectMode::FIXED_LENGTH:
        config += "|is_audio_file_head_length=";
        config += ALCStringUtils::isNotBlank(headSeconds) ? std::string(headSeconds) : getHeadSecondsString(task);
        break;
    case ALSSyncTaskDetectMode::AUTO_DETECT:
        config += "|is_audio_file_detect_head_min=" + formatDouble(head.getAutoDetectMinSeconds());
        config += "|is_audio_file_detect_head_max=" + formatDouble(head.getAutoDetectMaxSeconds());
        break;
    case ALSSyncTaskDetectMode::NONE:
        break;
    }

    const ALSSyncTaskDetect& tail = task.getDetectTail();
    switch (tail.getDetectMode()) {
    case ALSSyncTaskDetectMode::FIXED_LENGTH:
        // Newer aligners take the length of audio to process instead of the tail.
        if (ALCStringUtils::compareVersions(task.getAeneasVersion(), kNewAlignerVersion) < 0) {
            config += "|is_audio_file_tail_length=" + formatDouble(tail.getFixedSeconds());
        } else {
            double headPart = 0.0;
            if (head.getDetectMode() == ALSSyncTaskDetectMode::FIXED_LENGTH) {
                headPart = head.getFixedSeconds();
            } else if (head.isAutoDetect()) {
                headPart = head.getAutoDetectMinSeconds();
            }
            config += "|is_audio_file_process_length=" +
                      formatDouble(task.getAudioDuration() - headPart - tail.getFixedSeconds());
        }
        break;
    case ALSSyncTaskDetectMode::AUTO_DETECT:
        config += "|is_audio_file_detect_tail_min=" + formatDouble(tail.getAutoDetectMinSeconds());
        config += "|is_audio_file_detect_tail_max=" + formatDouble(tail.getAutoDetectMaxSeconds());
        break;
    case ALSSyncTaskDetectMode::NONE:
        break;
    }

    if (task.hasAdjustBoundaryAlgorithm()) {
        config += "|task_adjust_boundary_algorithm=" + algorithmName(task.getAdjustBoundaryAlgorithm());
        const BoundaryValue value = boundaryValue(task);
        config += '|';
        config += value.key;
        config += '=';
        config += value.text;
    }

    TaskConfigString result;
    result.ok = true;
    result.value = std::move(config);
    return result;
}
