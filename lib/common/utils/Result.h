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

    bool isOk() const { return status == Status::OK; }
    explicit operator bool() const { return isOk(); }
    // "file:line:column: message" with only the known parts of the place
    // ("file: message" for a whole file); the message alone without a place.
    std::string describe() const;
};

} // namespace vellumry
