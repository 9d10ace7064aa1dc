// Shared-value assets: values watched by several components, with the
// previous value kept beside the current one and change callbacks.
#pragma once
#include <memory>
#include <vector>

#include "core/action_list.h"

namespace core {

class RegisterableAsset {
 public:
  virtual ~RegisterableAsset() = default;
  // Called once when the asset is loaded, before any component uses it.
  void enable() { OnInit(); }
  virtual void OnInit() {}
  // Calls every callback in the order they were added.
  void TriggerChange() { OnChange.invoke(); }
  void AddOnChangeCallback(Action callback) { OnChange.add(std::move(callback)); }
  // Removes the last callback equal to this one; absent ones change nothing.
  void RemoveOnChangeCallback(const Action& callback) { OnChange.remove(callback); }
  std::size_t callbackCount() const { return OnChange.size(); }

 protected:
  ActionList OnChange;
};

template <class T>
class BaseVariable : public RegisterableAsset {
 public:
  T initialValue{};

  const T& Value() const { return value; }
  // Every write notifies, also when the value is unchanged.
  void setValue(T v) {
    previousValue = std::move(value);
    value = std::move(v);
    TriggerChange();
  }
  const T& PreviousValue() const { return previousValue; }
  void OnInit() override { setValue(initialValue); }

 private:
  T value{};
  T previousValue{};
};

class IntVariable : public BaseVariable<int> {};
class FloatVariable : public BaseVariable<float> {};
class BoolVariable : public BaseVariable<bool> {};
// The array is shared, not copied: the previous value keeps the previous array.
class IntArrayVariable : public BaseVariable<std::shared_ptr<std::vector<int>>> {};

}  // namespace core
