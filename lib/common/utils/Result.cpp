#include "common/utils/Result.h"

#include <utility>

namespace vellumry {

Result Result::problem(std::size_t line, std::string message) {
    return {Status::PROBLEM, {}, line, 0, std::move(message)};
}

Result Result::failed(std::string file, std::string message, std::size_t line, std::size_t column) {
    return {Status::FAILED, std::move(file), line, column, std::move(message)};
}

std::string Result::describe() const {
    std::string place = file;
    for (const std::size_t number : {line, line != 0 ? column : 0}) {
        if (number != 0) {
            if (!place.empty()) {
                place += ':';
            }
            place += std::to_string(number);
        }
    }
    return place.empty() ? message : place + ": " + message;
}

} // namespace vellumry
