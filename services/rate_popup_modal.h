// The rate-us popup as this device shows it: a modal dialog on its own
// canvas in front of the game's screens (behind the ad screens), kept across
// scene loads. While it is open every press lands on it, and the game behind
// sees a selected control instead of a free touch.
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "platform/rate_popup.h"

namespace eng {
class World;
class Object;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace services {

// Sort order of the popup's canvas: over the game, under the ads.
inline constexpr int kRatePopupCanvasOrder = 900;
// The popup's canvas exists only while it shows; it is found by this name.
inline constexpr const char* kRatePopupName = "RatePopupCanvas";

class RatePopupModal {
 public:
  using Pressed = std::function<void(platform::RateAnswer)>;

  explicit RatePopupModal(eng::World& world) : world_(world) {}

  // Shows the dialog with these texts; a press of one of its three buttons calls `pressed`.
  void open(const platform::RatePopupRequest& request, Pressed pressed);
  void close();
  bool isOpen() const;
  // Keeps the selection on the dialog while it is open (called every frame end).
  void holdInput();

 private:
  void build();

  eng::World& world_;
  Pressed pressed_;
  eng::Ref<eng::Object> root_;
  eng::Ref<eng::ui::Button> backdrop_;
  eng::Ref<eng::ui::Text> title_, message_, rate_, later_, decline_;
};

}  // namespace services
