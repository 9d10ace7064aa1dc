/*
 * Routes a named text message to its receiver method, which reads the text as a boolean and raises
 * one of this component's own events. Listeners must subscribe on the component itself, as nothing
 * here raises the facade's static events.
 */
#include "publisher/promo/ios_callback_receiver.h"

#include <optional>
#include <string>

#include "publisher/kit/log.h"

namespace UPM::ZentropeStarterKit {

namespace {

// Only text is folded to lower case, so word must already be lower case. "TRUE" matches "true",
// while "true " with a trailing space fails on length, 5 against 4.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// There are three outcomes: true, false, or no value for unreadable text. Callers must test for a
// value before they read it.
std::optional<bool> parseBool(std::string_view message, std::string_view text) {
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  Log::Error(std::string(message) + ": \"" + std::string(text) + "\" is not a boolean; message ignored.");
  return std::nullopt;
}

}  // namespace

void ZentropeIOSCallbackReceiver::InterstitielDidLoad(std::string_view value) {
  auto withVideo = parseBool("InterstitielDidLoad", value);
  // Tests whether a value is present, not what it is: "false" passes and is raised as loaded
  // without video.
  if (!withVideo) return;
  onPromotionResult.raise(ZentropePromo::OnPromotionResultArgs(
      *withVideo ? PromotionResultEnum::PROMOTION_LOADED_WITH_VIDEO : PromotionResultEnum::PROMOTION_LOADED));
}

void ZentropeIOSCallbackReceiver::InterstitielDidFailToLoad(std::string_view value) {
  // Either boolean raises the failure; the text only has to be readable.
  if (!parseBool("InterstitielDidFailToLoad", value)) return;
  onPromotionResult.raise(
      ZentropePromo::OnPromotionResultArgs(PromotionResultEnum::PROMOTION_FAILED_UNDEFINED_ERROR));
}

void ZentropeIOSCallbackReceiver::InterstitielDidClose(std::string_view value) {
  if (!parseBool("InterstitielDidClose", value)) return;
  onPromotionClosed.raise();
}

void ZentropeIOSCallbackReceiver::IsGdpr(std::string_view value) {
  auto accepted = parseBool("IsGdpr", value);
  if (!accepted) return;
  // A readable "false" is raised as a refusal, not dropped.
  onGDPRResult.raise(ZentropePromo::OnGDPRResultArgs(*accepted));
}

void ZentropeIOSCallbackReceiver::SquareIsReady(std::string_view value) {
  if (!parseBool("SquareIsReady", value)) return;
  onSquareReady.raise();
}

bool ZentropeIOSCallbackReceiver::ReceiveMessage(std::string_view method, std::string_view text) {
  if (method == "InterstitielDidLoad") {
    InterstitielDidLoad(text);
  } else if (method == "InterstitielDidFailToLoad") {
    InterstitielDidFailToLoad(text);
  } else if (method == "InterstitielDidClose") {
    InterstitielDidClose(text);
  } else if (method == "IsGdpr") {
    IsGdpr(text);
  } else if (method == "SquareIsReady") {
    SquareIsReady(text);
  } else {
    return false;
  }
  // True means the name was known, even if the receiver ignored the text as unreadable.
  return true;
}

}  // namespace UPM::ZentropeStarterKit
