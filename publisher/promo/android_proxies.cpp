/*
 * Turns calls from Java into actions on the main thread's queue. An invoke override checks the
 * method name and the arguments, then hands over to a typed method that posts the stored callback,
 * so the calling thread never runs the callback itself.
 */
#include "publisher/promo/android_proxies.h"

#include "publisher/kit/log.h"

namespace UPM::ZentropeStarterKit {

AndroidCallbackProxy::AndroidCallbackProxy(std::string_view javaInterface)
    : JavaProxy(std::string(javaInterface)) {
  // Looked up once, here, because Instance belongs to the main thread while later calls may come
  // on any thread.
  Result<MainThreadExecuter*> executer = MainThreadExecuter::Instance();
  if (executer) {
    queue_ = executer.value()->queue();
  } else {
    Log::Error(std::string(javaInterface) +
               " proxy made without a main-thread executer; its calls are dropped. " + executer.error());
  }
}

void AndroidCallbackProxy::toMainThread(std::function<void()> action) const {
  // The queue is null when no executer existed at construction; the action is then dropped.
  if (queue_) queue_->post(std::move(action));
}

AndroidSimpleCallback::AndroidSimpleCallback(std::function<void()> callback)
    : AndroidCallbackProxy(JavaInterfaces::SimpleCallback), callback_(std::move(callback)) {}

void AndroidSimpleCallback::OnCallback() const {
  // An empty callback queues nothing, yet invoke still returns true because the call matched the
  // interface.
  if (!callback_) return;
  toMainThread(callback_);
}

bool AndroidSimpleCallback::invoke(std::string_view method, const std::vector<JavaValue>& args) {
  if (method != "OnCallback" || !args.empty()) return false;
  OnCallback();
  return true;
}

AndroidOnErrorProxy::AndroidOnErrorProxy(std::function<void(std::string)> callback)
    : AndroidCallbackProxy(JavaInterfaces::OnErrorCallback), callback_(std::move(callback)) {}

void AndroidOnErrorProxy::OnError(std::string message) const {
  // This test cannot be left to the queue: the lambda below is never an empty action, and calling
  // an empty callback inside it would throw.
  if (!callback_) return;
  // Captures copies, not this, since the proxy may be gone before the action runs.
  toMainThread([callback = callback_, text = std::move(message)] { callback(text); });
}

bool AndroidOnErrorProxy::invoke(std::string_view method, const std::vector<JavaValue>& args) {
  if (method != "OnError" || args.size() != 1) return false;
  // A null Java string arrives as no value.
  if (std::holds_alternative<std::monostate>(args[0])) {
    OnError(std::string());
    return true;
  }
  if (!std::holds_alternative<std::string>(args[0])) return false;
  OnError(std::get<std::string>(args[0]));
  return true;
}

}  // namespace UPM::ZentropeStarterKit
