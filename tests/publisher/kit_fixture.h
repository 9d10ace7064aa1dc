// Shared pieces of the publisher kit tests: a fake native promotion library
// behind the Java bridge, a journal of the kit's events, and a fixture that
// gives each test a fresh world and a fresh kit.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "publisher/kit/kit_scene.h"
#include "publisher/kit/kit_state.h"
#include "publisher/kit/log.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "publisher/promo/android_promotion.h"
#include "publisher/promo/java_bridge.h"
#include "publisher/promo/zentrope_promo.h"

namespace kit_test {

namespace zsk = UPM::ZentropeStarterKit;

// Runs f on a thread of its own, as the native library does (inline on the web build, which has none).
inline void onNativeThread(std::function<void()> f) {
#ifndef __EMSCRIPTEN__
  std::thread t(std::move(f));
  t.join();
#else
  f();
#endif
}

// Stands in for the library's helper class: records each call and keeps the proxies it is given.
class FakeNativeLibrary : public zsk::JavaBridge {
 public:
  int optinStatus = static_cast<int>(zsk::GDPROptInStatus::GDPR_FIRST_LAUNCH);
  bool inGdprCountry = false;

  std::vector<std::string> calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  int count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls())
      if (c == call) ++n;
    return n;
  }
  std::shared_ptr<zsk::JavaProxy> proxy(const std::string& which) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [name, p] : proxies_)
      if (name == which) return p;
    return nullptr;
  }

  // What the library does on its own threads.
  void sendPromotionResult(int result) const {
    auto p = proxy("ShowPromotion.result");
    ASSERT_TRUE(p);
    onNativeThread([p, result] { EXPECT_TRUE(p->invoke("OnResult", {result})); });
  }
  void sendPromotionClosed() const {
    auto p = proxy("ShowPromotion.closed");
    ASSERT_TRUE(p);
    onNativeThread([p] { EXPECT_TRUE(p->invoke("OnCallback", {})); });
  }

  std::unique_ptr<zsk::JavaClass> openClass(std::string_view className) override {
    if (className != zsk::AndroidPromotion::HelperClass) return nullptr;
    return std::make_unique<Helper>(*this);
  }

 private:
  class Helper : public zsk::JavaClass {
   public:
    explicit Helper(FakeNativeLibrary& library) : library_(library) {}
    void callStatic(std::string_view method,
                    const std::vector<std::shared_ptr<zsk::JavaProxy>>& args) override {
      library_.record(std::string(method));
      if (method == "ShowPromotion" && args.size() == 2) {
        EXPECT_EQ(args[0]->javaInterface(), "com.zentrope.promotion.Plinthor.IntResultCallback");
        EXPECT_EQ(args[1]->javaInterface(), "com.zentrope.promotion.Plinthor.SimpleCallback");
        library_.keep("ShowPromotion.result", args[0]);
        library_.keep("ShowPromotion.closed", args[1]);
      } else if (method == "OpenZentropeGdprWindow" && args.size() == 1) {
        EXPECT_EQ(args[0]->javaInterface(), "com.zentrope.promotion.Plinthor.BoolResultCallback");
        library_.keep("OpenZentropeGdprWindow", args[0]);
      } else {
        ADD_FAILURE() << "unexpected call " << method << " with " << args.size() << " arguments";
      }
    }
    int callStaticInt(std::string_view method) override {
      library_.record(std::string(method));
      return method == "IsZentropeGdprOptin" ? library_.optinStatus : -1;
    }
    bool callStaticBool(std::string_view method) override {
      library_.record(std::string(method));
      return method == "IsZentropeCountryGdpr" && library_.inGdprCountry;
    }
    std::string callStaticString(std::string_view method) override {
      library_.record(std::string(method));
      return "https://example.invalid/square";
    }
    void setStatic(std::string_view field, std::shared_ptr<zsk::JavaProxy> value) override {
      library_.record("set " + std::string(field));
      library_.keep(std::string(field), std::move(value));
    }

   private:
    FakeNativeLibrary& library_;
  };

  void record(std::string call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
  }
  void keep(std::string name, std::shared_ptr<zsk::JavaProxy> p) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [n, old] : proxies_)
      if (n == name) {
        old = std::move(p);
        return;
      }
    proxies_.emplace_back(std::move(name), std::move(p));
  }

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<std::pair<std::string, std::shared_ptr<zsk::JavaProxy>>> proxies_;
};

constexpr float kFrame = 1.0f / 60;

// A fresh world per test, and with it a fresh kit.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    mainThread_ = std::this_thread::get_id();
    world_ = std::make_unique<eng::World>();
    zsk::KitState::of(*world_);
    // A settings asset that writes everything, unless a test says otherwise.
    settings_ = std::make_shared<zsk::ZentropeSettings>();
    settings_->logLevel = zsk::LogLevel::VERBOSE;
    zsk::ZentropeSettings::SetResourceLookup([this](std::string_view) { return settings_; });
  }
  void TearDown() override { world_.reset(); }

  eng::World& world() { return *world_; }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world_->tick(kFrame);
  }

  // Android, with the fake library behind the Java bridge.
  std::shared_ptr<FakeNativeLibrary> useFakeAndroid() {
    auto library = std::make_shared<FakeNativeLibrary>();
    zsk::ZentropePromo::SetPlatform(zsk::RuntimePlatform::Android);
    zsk::ZentropePromo::SetJavaBridge(library);
    return library;
  }

  // Notes each event of the kit manager, checking that it comes on the main thread.
  void journalKitEvents() {
    // These listeners go with the test's world.
    zsk::ZentropeSdkManager::onGdprConsent.subscribe(
        [this](bool consent) { note(consent ? "consent:true" : "consent:false"); });
    zsk::ZentropeSdkManager::onCrossPromoLoaded.subscribe(
        [this](bool loaded) { note(loaded ? "loaded:true" : "loaded:false"); });
    zsk::ZentropeSdkManager::onCrossPromoClosed.subscribe([this] { note("closed"); });
  }
  void note(std::string what) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread_) << what;
    journal.push_back(std::move(what));
  }

  std::vector<std::string> journal;
  std::shared_ptr<zsk::ZentropeSettings> settings_;

 private:
  eng::LogCapture quiet_;  // keeps the kit's lines off the test output
  std::unique_ptr<eng::World> world_;
  std::thread::id mainThread_;
};

using Journal = std::vector<std::string>;

}  // namespace kit_test
