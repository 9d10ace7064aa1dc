// Outcomes of kit operations that can fail. The kit never throws: an operation
// that cannot do its work says so with an error text, and the caller decides
// whether to log it and stop.
#pragma once
#include <string>
#include <utility>

namespace UPM::ZentropeStarterKit {

class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(std::string error) { return Status(std::move(error)); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  Status() = default;
  explicit Status(std::string error) : error_(std::move(error)), failed_(true) {}
  std::string error_;
  bool failed_ = false;
};

// A value, or the error that kept it from being produced.
template <class T>
class Result {
 public:
  static Result Ok(T value) { return Result(std::move(value), Status::Ok()); }
  static Result Fail(std::string error) { return Result(T{}, Status::Fail(std::move(error))); }
  static Result From(Status status) { return Result(T{}, std::move(status)); }

  bool ok() const { return status_.ok(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return status_.error(); }
  const Status& status() const { return status_; }
  // The value; the type's default when the operation failed.
  const T& value() const { return value_; }

 private:
  Result(T value, Status status) : value_(std::move(value)), status_(std::move(status)) {}
  T value_;
  Status status_;
};

}  // namespace UPM::ZentropeStarterKit
