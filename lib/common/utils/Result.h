#pragma once

#include <cstddef>
#include <string>

namespace vellumry {

// What a reader or writer reports to its caller: how it went and, when not
// well, where and why. Lines and columns count from 1; 0 where unknown, and
// an empty file name where the caller knows the file better than the reader.
struct Result {
    enum class Status {
        OK,      // done as asked
        PROBLEM, // done, but something in the input was missed or read wrongly
        FAILED,  // not done
    };

    Status status = Status::OK;
    std::string file;
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    static Result problem(std::size_t line, std::string message);
    static Result failed(std::string file, std::string message, std::size_t line = 0, std::size_t column = 0);

    // Done as asked, with nothing to report.
    bool isOk() const { return status == Status::OK; }
    // Done, but with something missed or read wrongly on the way.
    bool hasProblem() const { return status == Status::PROBLEM; }
    // Not done: what was asked for is not there to use.
    bool isFailed() const { return status == Status::FAILED; }
    // True when what was asked for is there to use, problems or not.
    bool isUsable() const { return !isFailed(); }
    explicit operator bool() const { return isUsable(); }
    // "file:line:column: message" with only the known parts of the place
    // ("file: message" for a whole file); the message alone without a place.
    std::string describe() const;
};

} // namespace vellumry
