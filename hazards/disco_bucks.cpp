/*
 * Turns a player touch into a timed disappearance and a disco order: the trigger switches the
 * cached renderers off, starts the routine that brings them back, and calls SetDiscoBucks on the
 * HandUnderBlades the session offers.
 */
#include "hazards/disco_bucks.h"

#include "core/game_session.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "hazards/hand_under_blades.h"
#include "hazards/scene_names.h"

namespace hazards {

void DiscoBucks::onCreate() {
  _mr = getComponent<eng::MeshRenderer>();
  if (eng::Object* joiner = object().child(0)) _joinerMr = joiner->getComponent<eng::MeshRenderer>();
}

void DiscoBucks::onTriggerEnter(eng::Collider& other) {
  if (other.object().tag() != names::kPlayerTag) return;
  // The object itself stays active; only its renderers go off.
  if (_mr) _mr->setEnabled(false);
  if (_joinerMr) _joinerMr->setEnabled(false);
  startRoutine(showAgain());
  if (auto* underBlades = core::offered<HandUnderBlades>(world())) underBlades->SetDiscoBucks(true);
}

eng::Routine DiscoBucks::showAgain() {
  co_await eng::wait(kHiddenSeconds);
  if (_mr) _mr->setEnabled(true);
  if (_joinerMr) _joinerMr->setEnabled(true);
}

}  // namespace hazards
