// Liveness-checked references to engine-owned objects and components.
//
// Every Object and Component owns a LifeBlock; a Ref shares it. When the
// target is freed the block's pointer is cleared, so a Ref to a destroyed
// target reads as empty and never reaches freed memory.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace eng {

struct LifeBlock {
  void* target = nullptr;
};

namespace detail {
// Remaps copied references while a template is being copied (see clone.h).
std::shared_ptr<LifeBlock> remapForCopy(const std::shared_ptr<LifeBlock>& block);
[[noreturn]] void deadReference(const char* what);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<LifeBlock> block) : block_(std::move(block)) {}
  Ref(T* target) : block_(target ? target->lifeBlock() : nullptr) {}

  Ref(const Ref& o) : block_(detail::remapForCopy(o.block_)) {}
  Ref(Ref&& o) noexcept = default;
  Ref& operator=(const Ref& o) {
    block_ = detail::remapForCopy(o.block_);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept = default;

  template <class U>
  Ref(const Ref<U>& o) requires std::is_convertible_v<U*, T*> : block_(detail::remapForCopy(o.block())) {}

  T* get() const { return block_ ? static_cast<T*>(block_->target) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) detail::deadReference(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  const std::shared_ptr<LifeBlock>& block() const { return block_; }
  void reset() { block_.reset(); }

 private:
  std::shared_ptr<LifeBlock> block_;
};

}  // namespace eng
