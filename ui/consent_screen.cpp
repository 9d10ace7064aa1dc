/*
 * Open() keeps the caller's callback and shows the page; both buttons end in answer(), which hides
 * the page and passes the choice on. useAsLocalConsent() hands the promotion library callbacks
 * that lead back here. They hold a Ref to the screen and test it, since the library may call them
 * after the screen is gone.
 */
#include "ui/consent_screen.h"

#include <utility>

#include "engine/core/log.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "publisher/promo/zentrope_promo.h"

namespace ui {

namespace zsk = UPM::ZentropeStarterKit;

void ConsentScreen::Open(std::function<void(bool)> answered) {
  // Replaces a callback still waiting, which then never runs.
  answered_ = std::move(answered);
  if (eng::Object* shown = page.get()) shown->setActive(true);
  eng::Log::info("consent: the consent page is open");
}

bool ConsentScreen::isOpen() const {
  const eng::Object* shown = page.get();
  return shown && shown->activeSelf();
}

void ConsentScreen::answer(bool accepted) {
  // Stops a second press once the page has closed, so one opening gives one answer.
  if (!isOpen()) return;
  page->setActive(false);
  eng::Log::info(std::string("consent: the player ") + (accepted ? "accepted" : "refused"));
  // Taken out first: the answer may open the page again.
  std::function<void(bool)> answered = std::move(answered_);
  answered_ = nullptr;
  if (answered) answered(accepted);
}

void ConsentScreen::useAsLocalConsent() {
  eng::Ref<ConsentScreen> self = this;
  zsk::LocalConsent consent;
  consent.storedStatus = [self] {
    ConsentScreen* screen = self.get();
    return screen ? zsk::ZentropeSdkManager::storedStatus(screen->world())
                  : zsk::GDPROptInStatus::GDPR_FIRST_LAUNCH;
  };
  // False means the screen is gone and no page was opened; the callback is then not run.
  consent.ask = [self](std::function<void(bool)> answered) {
    ConsentScreen* screen = self.get();
    if (!screen) return false;
    screen->Open(std::move(answered));
    return true;
  };
  consent.askAtFirstLaunch = [self] { return self && self->askAtFirstLaunch; };
  zsk::ZentropePromo::UseLocalConsent(std::move(consent));
}

}  // namespace ui
