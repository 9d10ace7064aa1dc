/*
 * Forwards promotion requests and queries to static members of one Java helper class, which is
 * opened anew for each of them. Callbacks travel as proxies that queue them for the main thread,
 * so a result arrives in a later per-frame step and not inside the request. A proxy takes its
 * queue from the main-thread executer when it is made, so the executer must be initialized before
 * a callback is handed over.
 */
#include "publisher/promo/android_promotion.h"

#include "publisher/kit/log.h"
#include "publisher/promo/android_proxies.h"

namespace UPM::ZentropeStarterKit {

// A missing bridge and a class that cannot be opened both end as null with one logged error, so
// callers need to test only the returned pointer.
std::unique_ptr<JavaClass> AndroidPromotion::helper() {
  std::unique_ptr<JavaClass> helperClass = bridge_ ? bridge_->openClass(HelperClass) : nullptr;
  if (!helperClass) Log::Error("Could not open the Java class " + std::string(HelperClass) + ".");
  return helperClass;
}

void AndroidPromotion::Initialize() { Log::Debug("Android SDK native initialized."); }

void AndroidPromotion::RegisterErrorCallback(std::function<void(std::string)> callback) {
  if (auto helperClass = helper())
    helperClass->setStatic("errorCallback", std::make_shared<AndroidOnErrorProxy>(std::move(callback)));
}

void AndroidPromotion::RequestZentropePromo(std::function<void(int)> callback,
                                            std::function<void()> closedCallback) {
  Log::Debug("Android requesting zentrope crosspromo.");
  // Without the class neither callback is ever called; the logged error is the only sign.
  if (auto helperClass = helper())
    helperClass->callStatic("ShowPromotion",
                            {std::make_shared<AndroidIntResultProxy>(std::move(callback)),
                             std::make_shared<AndroidSimpleCallback>(std::move(closedCallback))});
}

void AndroidPromotion::ShowGDPR(std::function<void(bool)> callback) {
  Log::Debug("Android showing GDPR.");
  if (auto helperClass = helper())
    helperClass->callStatic("OpenZentropeGdprWindow",
                            {std::make_shared<AndroidBoolResultProxy>(std::move(callback))});
}

GDPROptInStatus AndroidPromotion::IsGDPROptIn() {
  // Unreadable counts as not yet asked, which is never taken for consent.
  GDPROptInStatus status = GDPROptInStatus::GDPR_FIRST_LAUNCH;
  // The cast does no range check, so the enumerators must keep the same numbers as the Java side.
  if (auto helperClass = helper())
    status = static_cast<GDPROptInStatus>(helperClass->callStaticInt("IsZentropeGdprOptin"));
  Log::Debug("Android IsGDPR Optin : " + GDPROptInStatusName(status));
  return status;
}

bool AndroidPromotion::IsInGDPRCountry() {
  bool inCountry = false;
  if (auto helperClass = helper()) inCountry = helperClass->callStaticBool("IsZentropeCountryGdpr");
  Log::Debug(std::string("Android isInGDPRCountry : ") + (inCountry ? "True" : "False"));
  return inCountry;
}

// The callback is dropped without being called, so nothing may wait for it on this platform.
void AndroidPromotion::FetchSquare(std::function<void()> squareReadyCallback) {
  Log::Warning("Zentrope Square is not supported on Android platform.");
}

// An empty string means the class could not be opened.
std::string AndroidPromotion::GetCrossPromoURL() {
  if (auto helperClass = helper()) return helperClass->callStaticString("GetCrossPromoURL");
  return std::string();
}

}  // namespace UPM::ZentropeStarterKit
