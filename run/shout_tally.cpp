/*
 * Eases a displayed number up towards a running total, writing the label only while the number is
 * still behind.
 */
#include "run/shout_tally.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"

namespace run {

bool ShoutTally::add(int amount) {
  if (!text_) return false;
  total_ += amount;
  return true;
}

void ShoutTally::start(eng::Object& shoutText, int amount) {
  text_ = shoutText.ref();
  total_ = shown_ = amount;
}

void ShoutTally::onUpdate() {
  if (!text_ || shown_ >= total_) return;
  const float step =
      static_cast<float>(total_ - shown_) * eng::easeFactor(countRate, world().time().deltaTime);
  // Rounding up, with a floor of 1, keeps a small gap closing: 3 left at factor 0.2 gives 0.6, so
  // 1.
  shown_ = std::min(total_, shown_ + std::max(1, static_cast<int>(std::ceil(step))));
  if (auto* label = text_->getComponent<eng::ui::Text>())
    label->text = run::fillAmount(tuning::kPlainBill.text, shown_);
}

}  // namespace run
