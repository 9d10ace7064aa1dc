/*
 * Builds the consent page, closed, on its own lasting canvas and connects its two answers to a
 * ConsentScreen component. The component lives on the canvas root and the page is a child, so
 * closing the page leaves the component's object active.
 */
#include "content/consent_page.h"

#include "content/ui_kit.h"
#include "engine/ui/press_guard.h"
#include "ui/consent_screen.h"

using ui::ConsentScreen;

namespace content {

namespace {
constexpr eng::Color kBackdrop{0.04f, 0.05f, 0.08f, 0.92f};
constexpr eng::Color kRefuse{0.3f, 0.32f, 0.38f, 1};
constexpr eng::Color kBody{0.86f, 0.88f, 0.92f, 1};
}  // namespace

ConsentScreen& buildConsentPage(eng::World& w, bool askAtFirstLaunch) {
  auto& root = makeCanvas(w, "ConsentCanvas", kConsentCanvasOrder);
  w.dontDestroyOnLoad(root);
  auto& consent = root.addComponent<ConsentScreen>();
  consent.askAtFirstLaunch = askAtFirstLaunch;

  auto& page = makeGroup(w, "ConsentScreen", root);
  consent.page = page.ref();
  // The backdrop is a control: a press anywhere on the page stays on the page.
  auto& back = w.createObject("Backdrop", &page);
  fillParent(back);
  back.addComponent<eng::ui::Image>().color = kBackdrop;
  back.addComponent<eng::ui::Button>().operationName = "ConsentScreen.Backdrop";

  auto& panel = makeCard(w, "Panel", page, {{0, 0}, {940, 1000}});
  addCardHeader(w, panel, "YOUR DATA");
  makeLabel(w, "Body", panel.object(), {{0, 60}, {820, 420}},
            "Talverin shows ads. May we use your data to pick ads for you and to measure how players find "
            "the game? You can change your answer at any time in the settings.",
            44, kBody);
  // Accept and Refuse are the only answers: the card has no close button, so the player can't
  // leave it here without choosing.
  bindClick(makeButton(w, "AcceptButton", panel.object(), {{0, -250}, {600, 130}}, "Accept", palette::kGreen),
            consent, &ConsentScreen::Accept, "ConsentScreen.Accept");
  bindClick(makeButton(w, "RefuseButton", panel.object(), {{0, -400}, {600, 110}}, "Refuse", kRefuse, 48),
            consent, &ConsentScreen::Refuse, "ConsentScreen.Refuse");
  page.addComponent<eng::ui::PressGuard>();  // a first launch opens it by itself
  page.setActive(false);
  // Comes last, when the page and both buttons are wired, so the consent window is complete before
  // it is put to use.
  consent.useAsLocalConsent();
  return consent;
}

}  // namespace content
