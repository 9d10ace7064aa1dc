/*
 * Builds a modal dialog from UI objects on first use, then shows and hides that same canvas for
 * each later request. open fills in the texts and stores the callback; a button press closes the
 * dialog and then passes its answer to that callback. holdInput has to be called repeatedly while
 * the dialog is open, since it is what pulls the selection back from the controls behind.
 */
#include "services/rate_popup_modal.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace services {

namespace {

// The dialog's look: the game's own card, with a header band and raised buttons.
constexpr eng::Color kShade{0, 0, 0, 0.6f};
constexpr eng::Color kDialog{0.13f, 0.15f, 0.22f, 1};
constexpr eng::Color kHeader{0.2f, 0.24f, 0.36f, 1};
constexpr eng::Color kOutline{0.04f, 0.05f, 0.08f, 1};
constexpr eng::Color kTitle{1, 1, 1, 1};
constexpr eng::Color kMessage{0.78f, 0.8f, 0.86f, 1};
constexpr eng::Color kRate{0.27f, 0.74f, 0.38f, 1};
constexpr eng::Color kLater{0.25f, 0.55f, 0.95f, 1};
constexpr eng::Color kDecline{0.36f, 0.38f, 0.45f, 1};
constexpr eng::Color kButtonText{1, 1, 1, 1};
constexpr eng::ui::Frame kCardFrame{.radius = 44, .border = 6, .borderColor = kOutline};
// Radius and border match kCardFrame, so the band's upper corners follow the card's; its lower
// edge is square where it meets the card's body.
constexpr eng::ui::Frame kHeaderFrame{
    .radius = 44, .squareBottom = true, .border = 6, .borderColor = kOutline};
constexpr eng::ui::Frame kButtonFrame{.radius = 30, .border = 6, .borderColor = kOutline, .depth = 14};
constexpr float kHeaderHeight = 170;

// Centre and full size, measured in the parent's units; upward is positive in this layout.
struct Box {
  eng::Vec2 center;
  eng::Vec2 size;
};

// Sets only position and size, leaving the anchors at the RectTransform's defaults. The backdrop
// needs other anchors and is therefore built by hand.
eng::Object& element(eng::World& w, const std::string& name, eng::Object& parent, Box box) {
  auto& o = w.createObject(name, &parent);
  auto& rt = o.addComponent<eng::ui::RectTransform>();
  rt.anchoredPosition = box.center;
  rt.sizeDelta = box.size;
  return o;
}

eng::ui::Text& text(eng::World& w, const std::string& name, eng::Object& parent, Box box, int fontSize,
                    eng::Color color) {
  auto& t = element(w, name, parent, box).addComponent<eng::ui::Text>();
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = eng::ui::Alignment::MiddleCenter;
  return t;
}

}  // namespace

void RatePopupModal::build() {
  // One canvas serves each showing; without this check a second open would stack another dialog on
  // the first.
  if (root_) return;
  auto& root = world_.createObject(kRatePopupName);
  auto& canvas = root.addComponent<eng::ui::Canvas>();
  canvas.sortOrder = kRatePopupCanvasOrder;
  // The whole dialog stays on screen at every shape, as the game's own screens do.
  canvas.expand = true;
  world_.dontDestroyOnLoad(root);
  root_ = root.ref();
  // It opens by itself at a run's start, where the player is already tapping.
  root.addComponent<eng::ui::PressGuard>();

  auto& back = world_.createObject("Backdrop", &root);
  auto& backRect = back.addComponent<eng::ui::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the backdrop over the whole canvas,
  // whatever its shape.
  backRect.anchorMin = {0, 0};
  backRect.anchorMax = {1, 1};
  backRect.sizeDelta = {0, 0};
  back.addComponent<eng::ui::Image>().color = kShade;
  backdrop_ = &back.addComponent<eng::ui::Button>();
  // Presses beside the dialog are caught here and do nothing, as with a native dialog.
  backdrop_->operationName = "LocalRatePopup.Backdrop";

  auto& dialog = element(world_, "Dialog", root, {{0, 0}, {920, 1000}});
  auto& card = dialog.addComponent<eng::ui::Image>();
  card.color = kDialog;
  card.frame = kCardFrame;
  // The dialog is 1000 high, so its top edge is at 500. A band of 170 is centred at 500 - 85 = 415
  // and reaches down to 330, above the message, whose top is at 170 + 120 = 290.
  const eng::Vec2 headerAt{0, 500 - kHeaderHeight / 2};
  auto& band =
      element(world_, "Header", dialog, {headerAt, {920, kHeaderHeight}}).addComponent<eng::ui::Image>();
  band.color = kHeader;
  band.frame = kHeaderFrame;
  title_ = &text(world_, "Title", dialog, {headerAt, {840, 120}}, 72, kTitle);
  title_->font = eng::ui::TextFont::Display;
  message_ = &text(world_, "Message", dialog, {{0, 170}, {820, 240}}, 48, kMessage);

  struct Choice {
    const char* name;
    const char* operation;
    platform::RateAnswer answer;
    float y;
    eng::Color color;
    eng::Ref<eng::ui::Text>* label;
  };
  // Each row pairs a button with its answer and the member that keeps its label, so open can set
  // the text later. Rows are 160 apart and buttons 130 high, leaving gaps of 30; the lowest ends
  // at -390 - 65 = -455, inside the dialog's edge at -500.
  const Choice choices[] = {
      {"RateButton", "LocalRatePopup.Rate", platform::RateAnswer::Rated, -70, kRate, &rate_},
      {"LaterButton", "LocalRatePopup.Later", platform::RateAnswer::Remind, -230, kLater, &later_},
      {"DeclineButton", "LocalRatePopup.Decline", platform::RateAnswer::Declined, -390, kDecline, &decline_},
  };
  for (const Choice& c : choices) {
    auto& o = element(world_, c.name, dialog, {{0, c.y}, {640, 130}});
    auto& face = o.addComponent<eng::ui::Image>();
    face.color = c.color;
    face.frame = kButtonFrame;
    auto& button = o.addComponent<eng::ui::Button>();
    button.operationName = c.operation;
    // Copied out because the handler outlives choices, which ends with this function. The handler
    // also keeps this, so the modal must stay alive and in place while its buttons can be pressed.
    const platform::RateAnswer answer = c.answer;
    button.addOnClick([this, answer] {
      // The press closes the dialog first, as a native one does.
      Pressed pressed = pressed_;
      close();
      if (pressed) pressed(answer);
    });
    *c.label = &text(world_, "Label", o, {{0, kButtonFrame.depth / 2}, {600, 100}}, 52, kButtonText);
    (*c.label)->font = eng::ui::TextFont::Display;
  }
  // Built hidden; open activates it once the texts are in place.
  root.setActive(false);
}

void RatePopupModal::open(const platform::RatePopupRequest& request, Pressed pressed) {
  build();
  // Opening while already open replaces the texts and the callback, and the earlier callback is
  // then not called.
  pressed_ = std::move(pressed);
  title_->text = request.title;
  message_->text = request.message;
  rate_->text = request.rateButton;
  later_->text = request.laterButton;
  decline_->text = request.declineButton;
  root_->setActive(true);
}

void RatePopupModal::close() {
  // Dropped even when the dialog is already hidden or was never built, so closing without a press
  // gives no answer.
  pressed_ = nullptr;
  if (!root_ || !root_->activeSelf()) return;
  root_->setActive(false);
  // A press that landed on the dialog stays with it: the game starts again from no selection.
  if (auto* events = world_.findModule<eng::ui::EventSystem>())
    if (eng::ui::Button* selected = events->selected())
      if (selected->object().isChildOf(*root_) || &selected->object() == root_.get())
        events->clearSelection();
}

// False before the first open, when there is no root yet.
bool RatePopupModal::isOpen() const { return root_ && root_->activeSelf(); }

void RatePopupModal::holdInput() {
  if (!isOpen() || !backdrop_) return;
  auto* events = world_.findModule<eng::ui::EventSystem>();
  if (!events) return;
  eng::ui::Button* selected = events->selected();
  // A selected dialog button is left as it is. With no selection, or one outside the dialog, the
  // backdrop takes it, which has no click handler and so answers nothing.
  if (!selected || !selected->object().isChildOf(*root_)) events->select(backdrop_.get());
}

}  // namespace services
