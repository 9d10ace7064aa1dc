// The built-in script verbs: pointer, keys and clicks on named controls.
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_queries.h"
#include "frontends/headless/lib/numbers.h"
#include "frontends/headless/lib/runner.h"

namespace headless {

namespace {

// Script positions are screen pixels from the lower left, as the game reads them;
// the input module takes window pixels from the upper left.
void pointerAt(Runner& r, const ScriptAction& a, void (eng::Input::*event)(float, float)) {
  // On a screen 1920 high, a script y of 100 becomes 1820 for the input module.
  auto& input = r.app().world().module<eng::Input>();
  // The result is dereferenced untested because checkNumbers has already passed these arguments,
  // both in parseScript and in Runner::queue.
  float x = *parseFloat(a.args[0]);
  float y = *parseFloat(a.args[1]);
  (input.*event)(x, static_cast<float>(r.app().world().screen().height) - y);
}

VerbSpec pointerVerb(const char* name, void (eng::Input::*event)(float, float)) {
  return {
      name, 2, 2, "X Y", checkNumbers, [event](Runner& r, const ScriptAction& a) { pointerAt(r, a, event); }};
}

}  // namespace

void registerRunVerbs(VerbTable& table);  // run_verbs.cpp
void registerAdVerbs(VerbTable& table);   // ad_verbs.cpp

void registerClockVerbs(VerbTable& table);   // clock_verbs.cpp
void registerShopVerbs(VerbTable& table);    // shop_verbs.cpp
void registerWindowVerbs(VerbTable& table);  // window_verbs.cpp

void registerBuiltinVerbs(VerbTable& table) {
  registerRunVerbs(table);
  registerAdVerbs(table);
  registerClockVerbs(table);
  registerShopVerbs(table);
  registerWindowVerbs(table);
  table.add(pointerVerb("press", &eng::Input::pointerDown));
  table.add(pointerVerb("move", &eng::Input::pointerMove));
  table.add(pointerVerb("release", &eng::Input::pointerUp));
  table.add({"tap", 2, 2, "X Y", checkNumbers, [](Runner& r, const ScriptAction& a) {
               pointerAt(r, a, &eng::Input::pointerDown);
               r.at(r.frame() + 1, [&r, a] { pointerAt(r, a, &eng::Input::pointerUp); });
             }});
  table.add({"key", 1, 1, "a key name (Return)",
             [](const std::vector<std::string>& args) {
               return args[0] == "Return" ? std::string() : "unknown key \"" + args[0] + "\"";
             },
             [](Runner& r, const ScriptAction&) {
               r.app().world().module<eng::Input>().keyDown(eng::Key::Return);
             }});
  table.add({"click", 1, 1, "a control's name or path", nullptr, [](Runner& r, const ScriptAction& a) {
               auto& world = r.app().world();
               eng::ui::Button* button = eng::ui::findButton(world, a.args[0]);
               if (!button) {
                 eng::Log::error("script line " + std::to_string(a.line) + ": no control named \"" +
                                 a.args[0] + "\" is on screen");
                 return;
               }
               if (!world.module<eng::ui::EventSystem>().click(*button))
                 eng::Log::warning("script line " + std::to_string(a.line) + ": control \"" + a.args[0] +
                                   "\" cannot be clicked now");
             }});
}

namespace {
// A control's operation; one without a name either shows only (no handler: page bullets, the daily
// calendar) or is bound by code the listing cannot name.
std::string describeOperation(const eng::ui::Button& b) {
  if (!b.operationName.empty()) return b.operationName;
  return b.clickHandlerCount() == 0 ? "(calls nothing)" : "(unbound)";
}
}  // namespace

std::vector<std::string> listControls(app::App& app) {
  // Every control of every screen, shown or not: a hidden screen's buttons are bound too.
  std::vector<eng::ui::Button*> buttons;
  for (eng::Object* root : app.world().roots()) root->getComponentsInChildren(buttons, true);
  std::vector<std::string> lines;
  lines.reserve(buttons.size());
  for (auto* b : buttons) lines.push_back(b->object().path() + " -> " + describeOperation(*b));
  return lines;
}

}  // namespace headless
