// The trophy room's screenshot: the drawn frame as a PNG in the cache folder,
// handed to the share sheet with the room's subject and text.
#include "engine/capture/capture.h"
#include "engine/capture/png.h"
#include "platform/services.h"
#include "progression/trophies_controller.h"
#include "ui/toast.h"

namespace progression {

std::string TrophiesController::sharedImagePath() const {
  auto* capture = world().findModule<eng::Capture>();
  return capture ? capture->cachePath(kShareFile) : std::string(kShareFile);
}

eng::Routine TrophiesController::TakeSSAndShare() {
  co_await eng::endOfFrame();
  auto* capture = world().findModule<eng::Capture>();
  if (!capture) {
    eng::Log::error("Trophy share: no screen capture in this build");
    co_return;
  }
  const std::string path = capture->cachePath(kShareFile);
  {
    eng::RgbImage image = capture->readScreen(world().screen());
    if (!eng::writePng(path, image)) co_return;
  }  // the picture is released before the sheet opens
  if (auto* sheet = platform::services(world()).shareSheet.get()) {
    sheet->share(path, kShareSubject, kShareText);
    if (toast) toast->Show(sheet->doneNotice());
  } else
    eng::Log::warning("Trophy share: no share sheet on this platform");
}

}  // namespace progression
