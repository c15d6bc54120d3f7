#pragma once

#include "common/utils/Result.h"

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace vellumry {

// The answer of an operation that gives a value: the value, or a failed
// Result that says why there is none. Shaped like std::expected (which this
// compiler lacks) without its exceptions: asking an Expected that holds no
// value for its value, or one that holds a value for its error, is a
// programming fault caught by an assertion. Operations that give no value
// answer a plain Result.
template <typename T>
class [[nodiscard]] Expected {
    static_assert(!std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, Result>,
                  "an Expected holds a value apart from its error");

public:
    Expected(const T& value) : mState(std::in_place_index<0>, value) {}
    Expected(T&& value) : mState(std::in_place_index<0>, std::move(value)) {}
    // The reason there is no value; it must say the operation failed.
    Expected(Result error) : mState(std::in_place_index<1>, std::move(error)) {
        assert(std::get<1>(mState).isFailed());
    }

    bool has_value() const { return mState.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & {
        assert(has_value());
        return *std::get_if<0>(&mState);
    }
    const T& value() const& {
        assert(has_value());
        return *std::get_if<0>(&mState);
    }
    T&& value() && {
        assert(has_value());
        return std::move(*std::get_if<0>(&mState));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    template <typename U>
    T value_or(U&& fallback) const& {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }
    template <typename U>
    T value_or(U&& fallback) && {
        return has_value() ? std::move(*this).value() : static_cast<T>(std::forward<U>(fallback));
    }

    const Result& error() const& {
        assert(!has_value());
        return *std::get_if<1>(&mState);
    }
    Result&& error() && {
        assert(!has_value());
        return std::move(*std::get_if<1>(&mState));
    }

private:
    std::variant<T, Result> mState;
};

} // namespace vellumry
