#include "ui/salute_particles_controller.h"

#include "engine/particles/particle_system.h"
#include "platform/services.h"

namespace ui {

namespace {
constexpr const char* kBurstCall = "Burst";
}

void SaluteParticlesController::RequestSalute(int num) {
  object().setActive(true);
  count = num;
  // Nothing to fire: a schedule would never see the count reach zero.
  if (count <= 0) return;
  // Scheduled before the first burst, so a single burst can end the schedule it starts.
  invokeRepeating(kBurstCall, kBurstEvery, kBurstEvery, [this] { Burst(); });
  Burst();
}

void SaluteParticlesController::Burst() {
  const bool odd = count % 2 != 0;
  object().setPosition(odd ? kOddPosition : kEvenPosition);
  object().setLocalRotation(eng::Quat::axisAngle({1, 0, 0}, odd ? kOddTiltX : kEvenTiltX));
  if (auto* s = world().findModule<platform::Services>())
    if (s->haptics) s->haptics->impact(platform::ImpactStyle::Light);
  if (auto* ps = object().getComponentInChildren<eng::ParticleSystem>()) ps->emit(kParticlesPerBurst);
  count -= 1;
  if (count <= 0) cancelInvoke(kBurstCall);
}

}  // namespace ui
