// The state of the run in play: its step and earnings, the quick-grab chain, the stack being taken
// and the hand's flags. It lives in the world's session and starts afresh with every game
// controller, that is with every load of the game scene.
#pragma once

namespace core {

struct RunState {
  int roundStep = 1;                // step number within the run, from 1
  int score = 0;                    // money earned in the run
  int stackHeight = 0;              // bills collected in the current step
  int fastCombo = 0;                // length of the current quick-grab chain
  int stepsInRound = 4;             // a step whose number is a multiple of it is a boss step
  int timeSinceLastGrab = 120;      // frames since the last collect
  bool autoGrab = false;            // the hand grabs by itself (held touch, or the combo power-up)
  bool canGrabAgain = true;         // a new grab may start
  bool canHitAgain = true;          // the next full chain may hit the guillotine
  bool holdToGrab = false;          // hold-to-grab control scheme in force
  bool newRecord = false;           // this game over set a best
  bool inShop = false;              // the shop is open
  bool isDead = false;              // the hand has been cut
  bool isPlaying = false;           // a step is in play
  bool reviveUsed = false;          // the run's one revive is spent
  bool grabbed = false;             // the hand holds a bill
  bool grabProcessStarted = false;  // the hand is reaching for the stack
  bool isStun = false;              // input is suspended (stun, boss wheel)
  bool isNewTier = false;           // a new-tier celebration is due
};

}  // namespace core
