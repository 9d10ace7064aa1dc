// The handlers a control calls when it is clicked, added and removed by id.
//
// Handlers may add or remove handlers, or copy the control, while they are
// being called: a removed handler that has not run yet is skipped, and one
// added during a click first runs at the next click.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng::ui {

class ClickHandlers {
 public:
  using Id = std::uint32_t;  // 0 is never an id

  ClickHandlers() = default;
  // Copies the live handlers with their ids (references they hold follow a
  // template copy like any other).
  ClickHandlers(const ClickHandlers& other);
  ClickHandlers& operator=(const ClickHandlers&) = delete;

  Id add(std::function<void()> call);
  // False when no live handler has this id.
  bool remove(Id id);
  void clear();
  void raise();
  std::size_t size() const { return live_; }

 private:
  struct Entry {
    Id id;
    std::function<void()> call;
  };
  void compact();

  // Shared so a handler outlives its removal while it runs.
  std::vector<std::shared_ptr<Entry>> entries_;
  std::size_t live_ = 0;
  Id nextId_ = 1;
  int raising_ = 0;
};

}  // namespace eng::ui
