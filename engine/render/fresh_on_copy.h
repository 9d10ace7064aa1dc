// Holds per-instance state that a copied component must not inherit (a
// playing trail, a material made for one renderer): a copy starts from T{}.
#pragma once

namespace eng {

template <class T>
struct FreshOnCopy {
  T value{};
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy& operator=(const FreshOnCopy&) = delete;
};

}  // namespace eng
