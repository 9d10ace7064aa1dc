// The latest entries of an endless stream, oldest first, with a count of every entry
// ever added: a record that tests and dumps read without growing over a long session.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Recent {
 public:
  explicit Recent(std::size_t keep) : keep_(keep) {}

  // Once full, the oldest entry makes room; a short record, so moving the rest along is cheap.
  void push(T entry) {
    ++total_;
    if (keep_ == 0) return;
    if (items_.size() == keep_) items_.erase(items_.begin());
    items_.push_back(std::move(entry));
  }
  // The last min(total, keep) entries added, oldest first.
  const std::vector<T>& items() const { return items_; }
  // Every entry added since the start or the last clear, kept or not.
  std::size_t total() const { return total_; }
  void clear() {
    items_.clear();
    total_ = 0;
  }

 private:
  std::size_t keep_;
  std::size_t total_ = 0;
  std::vector<T> items_;
};

}  // namespace eng
