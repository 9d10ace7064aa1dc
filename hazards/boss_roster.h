// The bosses a boss step draws from, kept by the trophy room: the guillotine asks it which boss
// comes and what it is called, and dresses its hat from it.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace hazards {

class BossRoster : public eng::Component {
 public:
  virtual bool hasBosses() const = 0;
  // Draws the boss of a boss step.
  virtual int RequestRandomBoss() = 0;
  // The name of the boss drawn last.
  virtual std::string selectedBossName() const = 0;
  // Hides t's children and puts a copy of boss i's hat under it as its first child.
  virtual eng::Object* SpawnBossHatOnTransform(eng::Object& t, int i) = 0;
};

}  // namespace hazards
