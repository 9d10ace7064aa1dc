// The page as it plays without a boards server: one app for the tab's life, one game frame per
// display refresh at the rate the game asks for, steps following the measured time.
#pragma once
#include "frontends/web/core/frame_pacer.h"
#include "frontends/web/lib/page.h"

namespace web {

class FreePage : public Page {
 public:
  ~FreePage() override { detach(); }

 protected:
  bool startGame(std::string* error) override;
  void listen(InputTarget& target) override { listenForInput(target); }
  void advance() override;
  void pauseGame(bool paused) override;

 private:
  std::unique_ptr<app::App> game_;
  FramePacer pacer_;
};

}  // namespace web
