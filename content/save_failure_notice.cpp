/*
 * Builds a canvas that outlives scene loads, with a dark red plate and its label laid out inside a
 * safe-area group, and gives the plate to the component on the root.
 */
#include "content/save_failure_notice.h"

#include "content/ui_kit.h"
#include "services/safe_area_fitter.h"
#include "ui/save_failure_notice.h"

using ui::SaveFailureNotice;

namespace content {

namespace {
constexpr eng::Color kPlate{0.55f, 0.12f, 0.12f, 0.88f};
}  // namespace

SaveFailureNotice& buildSaveFailureNotice(eng::World& w) {
  auto& root = makeCanvas(w, "SaveFailureCanvas", kSaveFailureCanvasOrder);
  w.dontDestroyOnLoad(root);
  auto& notice = root.addComponent<SaveFailureNotice>();
  // In the gap under the top of the screens, kept inside the safe area.
  auto& safe = makeGroup(w, "SafeArea", root);
  safe.addComponent<services::SafeAreaFitter>();
  auto& plate = makePanel(w, "SaveFailureNotice", safe, {{0, 625}, {560, 50}}, kPlate);
  makeLabel(w, "Label", plate.object(), {{0, 0}, {540, 46}}, SaveFailureNotice::kText, 30, palette::kWhite);
  anchorToNearEdges(safe);
  // Only the plate is switched off; the root stays active with the component that holds the
  // reference.
  plate.object().setActive(false);
  notice.plate = plate.object().ref();
  return notice;
}

}  // namespace content
