// Script verbs for the shop: "swipe X1 Y1 X2 Y2" presses at the first point
// and lifts at the second one frame later, as a finger turning the shop's
// pages does (positions in screen pixels from the lower left).
#include "engine/input/input.h"
#include "frontends/headless/lib/numbers.h"
#include "frontends/headless/lib/runner.h"

namespace headless {

namespace {

void pointer(Runner& r, float x, float y, void (eng::Input::*event)(float, float)) {
  auto& world = r.app().world();
  // The input module takes window pixels from the upper left.
  (world.module<eng::Input>().*event)(x, static_cast<float>(world.screen().height) - y);
}

}  // namespace

void registerShopVerbs(VerbTable& table) {
  table.add({"swipe", 4, 4, "X1 Y1 X2 Y2", checkNumbers, [](Runner& r, const ScriptAction& a) {
               const float x1 = *parseFloat(a.args[0]);
               const float y1 = *parseFloat(a.args[1]);
               const float x2 = *parseFloat(a.args[2]);
               const float y2 = *parseFloat(a.args[3]);
               pointer(r, x1, y1, &eng::Input::pointerDown);
               r.at(r.frame() + 1, [&r, x2, y2] {
                 pointer(r, x2, y2, &eng::Input::pointerMove);
                 pointer(r, x2, y2, &eng::Input::pointerUp);
               });
             }});
}

}  // namespace headless
