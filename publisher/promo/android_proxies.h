// The four Java callback interfaces of the native promotion library,
// implemented natively. The library may call them on any thread: each call
// only queues the callback, with the value received, for the main thread.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/kit/main_thread_executer.h"
#include "publisher/promo/java_bridge.h"

namespace UPM::ZentropeStarterKit {

namespace JavaInterfaces {
inline constexpr std::string_view IntResultCallback = "com.zentrope.promotion.Plinthor.IntResultCallback";
inline constexpr std::string_view BoolResultCallback = "com.zentrope.promotion.Plinthor.BoolResultCallback";
inline constexpr std::string_view SimpleCallback = "com.zentrope.promotion.Plinthor.SimpleCallback";
inline constexpr std::string_view OnErrorCallback =
    "com.zentrope.promotion.Plinthor.PlinthorHelper.OnErrorCallback";
}  // namespace JavaInterfaces

// Common part: the main thread's queue, taken from the executer when the proxy
// is made (on the main thread). Without an executer the proxy logs why at
// creation and drops what it receives.
class AndroidCallbackProxy : public JavaProxy {
 protected:
  explicit AndroidCallbackProxy(std::string_view javaInterface);
  // Any thread.
  void toMainThread(std::function<void()> action) const;

 private:
  std::shared_ptr<MainThreadQueue> queue_;
};

template <class T>
class AndroidResultProxy : public AndroidCallbackProxy {
 public:
  AndroidResultProxy(std::string_view javaInterface, std::function<void(T)> callback)
      : AndroidCallbackProxy(javaInterface), callback_(std::move(callback)) {}

  // What the library calls.
  void OnResult(T value) const {
    if (!callback_) return;
    toMainThread([callback = callback_, value] { callback(value); });
  }
  bool invoke(std::string_view method, const std::vector<JavaValue>& args) override {
    if (method != "OnResult" || args.size() != 1 || !std::holds_alternative<T>(args[0])) return false;
    OnResult(std::get<T>(args[0]));
    return true;
  }

 private:
  std::function<void(T)> callback_;
};

class AndroidIntResultProxy : public AndroidResultProxy<int> {
 public:
  explicit AndroidIntResultProxy(std::function<void(int)> callback)
      : AndroidResultProxy<int>(JavaInterfaces::IntResultCallback, std::move(callback)) {}
};

class AndroidBoolResultProxy : public AndroidResultProxy<bool> {
 public:
  explicit AndroidBoolResultProxy(std::function<void(bool)> callback)
      : AndroidResultProxy<bool>(JavaInterfaces::BoolResultCallback, std::move(callback)) {}
};

class AndroidSimpleCallback : public AndroidCallbackProxy {
 public:
  explicit AndroidSimpleCallback(std::function<void()> callback);
  void OnCallback() const;
  bool invoke(std::string_view method, const std::vector<JavaValue>& args) override;

 private:
  std::function<void()> callback_;
};

class AndroidOnErrorProxy : public AndroidCallbackProxy {
 public:
  explicit AndroidOnErrorProxy(std::function<void(std::string)> callback);
  void OnError(std::string message) const;
  bool invoke(std::string_view method, const std::vector<JavaValue>& args) override;

 private:
  std::function<void(std::string)> callback_;
};

}  // namespace UPM::ZentropeStarterKit
