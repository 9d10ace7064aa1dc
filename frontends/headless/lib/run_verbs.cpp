// Script verbs for playing a run: "hold X Y" keeps the pointer down (the
// hold-to-grab scheme) until a later "release X Y".
#include "engine/input/input.h"
#include "frontends/headless/lib/numbers.h"
#include "frontends/headless/lib/runner.h"

namespace headless {

void registerRunVerbs(VerbTable& table) {
  table.add({"hold", 2, 2, "X Y", checkNumbers, [](Runner& r, const ScriptAction& a) {
               auto& world = r.app().world();
               const float x = *parseFloat(a.args[0]);
               const float y = *parseFloat(a.args[1]);
               // Script positions are from the lower left; the input module takes them from the upper left.
               world.module<eng::Input>().pointerDown(x, static_cast<float>(world.screen().height) - y);
             }});
}

}  // namespace headless
