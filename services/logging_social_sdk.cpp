/*
 * initialize answers before it returns. The flag is set ahead of the completion, so an activateApp
 * called from there is logged as initialised.
 */
#include "services/logging_social_sdk.h"

#include "engine/core/log.h"

namespace services {

void LoggingSocialSdk::initialize(std::function<void()> done) {
  ++initializations_;
  initialized_ = true;
  eng::Log::info("social: initialised");
  if (done) done();
}

void LoggingSocialSdk::activateApp() {
  ++activations_;
  eng::Log::info(initialized_ ? "social: app activated" : "social: app activated before initialisation");
}

}  // namespace services
