#pragma once

#include <optional>
#include <string>
#include <utility>

namespace hx {

/// The outcome of an operation that yields a `T` or fails with a message in UTF-8.
template <typename T>
struct [[nodiscard]] Result {
    bool success = false;
    std::string message;
    std::optional<T> value;

    static Result SUCCESS(T value) { return {true, {}, std::move(value)}; }
    static Result FAILURE(std::string message) { return {false, std::move(message), std::nullopt}; }

    explicit operator bool() const { return success; }
};

template <>
struct [[nodiscard]] Result<void> {
    bool success = false;
    std::string message;

    static Result SUCCESS() { return {true, {}}; }
    static Result FAILURE(std::string message) { return {false, std::move(message)}; }

    explicit operator bool() const { return success; }
};

} // namespace hx
