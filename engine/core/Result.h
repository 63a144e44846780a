/*
 * Carries either a value or an error message out of an operation that can fail. A function returns
 * a T, MakeError(...) or Ok(), and the implicit constructors turn that into a Result. The caller
 * tests ok() first, since value(), -> and * put it through QX_CHECK.
 */
#pragma once
// Outcome of an operation on data from outside (files, stored values, payloads): a value or an error
// message that names the file, key or value at fault.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Check.h"

namespace qx {

// A type of its own, so that a Result<std::string> can tell a failure text from a string value.
struct Error {
  std::string message;
};

inline Error MakeError(std::string message) { return Error{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(std::move(error.message)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  T& value() & {
    QX_CHECK(ok(), "Result::value on an error: " + error_);
    return *value_;
  }
  const T& value() const& {
    QX_CHECK(ok(), "Result::value on an error: " + error_);
    return *value_;
  }
  T&& value() && {
    QX_CHECK(ok(), "Result::value on an error: " + error_);
    return std::move(*value_);
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }

  const std::string& error() const { return error_; }
  T value_or(T fallback) const { return ok() ? *value_ : std::move(fallback); }

 private:
  // Holds something exactly when the Result was built from a value; ok() looks at nothing else.
  std::optional<T> value_;
  std::string error_;
};

// std::optional<void> cannot exist, so the outcome is a flag here, and a default-built Status is a
// success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : failed_(true), error_(std::move(error.message)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

using Status = Result<void>;

inline Status Ok() { return Status(); }

}  // namespace qx
