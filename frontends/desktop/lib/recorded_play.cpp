/*
 * Plays the game in a window as a chain of sessions for the boards server. Each pass of the loop
 * in playRecorded asks for a ticket, builds a fresh runner, view and sound stream, and hands them
 * to playUntilReload, which turns events into script actions and steps the game until a reload, a
 * takeover or a quit. The recording is then finished and queued under the ticket's run id. The
 * boards session, the pointer space and the loop state outlive the single sessions, so a quit or a
 * pause carries over from one to the next.
 */
#include "frontends/desktop/lib/recorded_play.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <utility>

#include "daily/calendar.h"
#include "engine/audio/audio.h"
#include "frontends/desktop/lib/curl_transports.h"
#include "frontends/desktop/lib/frame_clock.h"
#include "frontends/desktop/lib/gl_window.h"
#include "frontends/desktop/lib/sdl_actions.h"
#include "frontends/desktop/lib/window_events.h"
#include "frontends/headless/lib/boards_session.h"
#include "frontends/headless/lib/runner.h"
#include "frontends/openal/mix_stream.h"
#include "render_gl/world_view.h"

namespace desktop {

namespace {

// The loader, then the game scene: a load after these is the reload after a game over.
constexpr int kFirstGameSceneLoad = 2;
// When a fourth step is due in one frame, the time still owed is dropped, so after a stall the
// game falls behind the display instead of racing to catch up.
constexpr int kMostStepsAFrame = 3;
// At quit, how long the runs left are given to reach the server before they wait for next time.
constexpr double kSendAtQuitSeconds = 3;

std::int64_t systemUtcTicks() {
  using namespace std::chrono;
  constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
  // Ticks are 100 ns long, hence ten to the microsecond: one second after the Unix epoch gives
  // 621355968010000000.
  return kUnixEpochTicks + duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
}

headless::ScriptAction action(const char* verb, std::vector<std::string> args) {
  return {0, 0, verb, std::move(args)};
}

// Borrows the parts of one session from playRecorded, which keeps them alive during the call. The
// sound may be null, so its uses test it first.
struct Life {
  headless::BoardsSession& boards;
  headless::Runner& runner;
  render_gl::WorldView& view;
  openal::MixStream* sound;
};

// Plays one session until the reload after a game over or the player's taking over another device's
// player (true), or until the window closes (false).
bool playUntilReload(Life& life, const Options& options, GlWindow& window, PointerSpace& space,
                     LoopState& state, int& framesShown) {
  std::string error;
  PointerActions pointer;
  FrameClock clock;
  double lag = 0;
  auto pausedSince = std::chrono::steady_clock::now();
  eng::World& world = life.runner.app().world();
  while (state.running) {
    SDL_Event e;
    // A paused loop sleeps up to 250 ms for an event instead of spinning; a running one must not
    // block, so it polls.
    if (state.paused ? SDL_WaitEventTimeout(&e, 250) : SDL_PollEvent(&e)) {
      do {
        // In a do-while, continue jumps to the SDL_PollEvent condition, so the queue is still
        // drained. Input that comes while paused is dropped here.
        if (handleWindowEvent(e, state) || state.paused) continue;
        if (auto a = pointer.from(e, space)) life.runner.queue(std::move(*a), &error);
      } while (SDL_PollEvent(&e));
    }
    // Compared after the whole batch of events, so focus lost and regained within one batch causes
    // no pause.
    if (state.shouldPause() != state.paused) {
      state.paused = state.shouldPause();
      if (life.sound) life.sound->setSuspended(state.paused);
      clock.reset();
      life.runner.queue(action("pause", {state.paused ? "on" : "off"}), &error);
      if (state.paused) {
        life.runner.step();  // the pause reaches the game now, not at the return
        pausedSince = std::chrono::steady_clock::now();
      } else {
        // The wall clock went on meanwhile; the game's clock moves by as much.
        const auto away =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - pausedSince);
        // Whole seconds are passed on: 90.7 s away queues "clock +90", and less than one second
        // queues nothing.
        if (away.count() > 0)
          life.runner.queue(action("clock", {"+" + std::to_string(away.count())}), &error);
      }
    }
    if (!state.running || state.paused) continue;
    // LoopState starts with this flag set, so the first unpaused frame measures the window without
    // waiting for a size event.
    if (state.resized) {
      state.resized = false;
      measure(window, space);
      placeView(space, life.view);
      // A resize that leaves the game's area the same size needs no action, and so adds none to
      // the recorded input.
      if (space.area.width != world.screen().width || space.area.height != world.screen().height)
        life.runner.queue(
            action("screen", {std::to_string(space.area.width), std::to_string(space.area.height)}), &error);
    }
    lag += clock.nextStep();
    // The remainder is carried to the next frame. With 1/60 s steps, a lag of 0.040 s runs two
    // steps and keeps about 0.007 s; a lag of 0.100 s runs three and is then cleared.
    for (int steps = 0; lag >= headless::kFrameTime; ++steps) {
      if (steps == kMostStepsAFrame) {
        lag = 0;
        break;
      }
      life.runner.step();
      lag -= headless::kFrameTime;
      // Tested after every step, so steps still owed are not played into a session that has ended.
      if (world.scenes().loadsCompleted() > kFirstGameSceneLoad || life.boards.wantsRestart()) return true;
    }
    if (life.sound) life.sound->pump();
    life.view.render();
    window.swap();
    clock.pace(60);
    // The count runs on across sessions and is of frames drawn, not of game steps.
    if (options.framesGiven && ++framesShown >= options.run.frames) state.running = false;
  }
  return false;
}

}  // namespace

// Returns 0 once the loop has ended, 2 when the boards session cannot be opened or the script is
// bad, and 1 when a world view cannot be made.
int playRecorded(const Options& options, GlWindow& window, PointerSpace& space) {
  std::string error;
  auto boards =
      headless::BoardsSession::open(options.run.boardsUrl, options.run.dataDir, curlTransports(), &error);
  if (!boards) {
    std::fprintf(stderr, "talverin: %s\n", error.c_str());
    return 2;
  }
  // A script's inputs go to the first session, beside the player's (a scripted run for tests).
  std::string script;
  // Parsed here just for its errors, so a bad script stops the program before a ticket is taken.
  if (!options.run.scriptPath.empty() &&
      (!headless::readScriptFile(options.run.scriptPath, &script, &error) ||
       !headless::parseScript(script, headless::Runner::verbs(), &error))) {
    std::fprintf(stderr, "talverin: %s: %s\n", options.run.scriptPath.c_str(), error.c_str());
    return 2;
  }
  LoopState state;
  int framesShown = 0;
  while (state.running) {
    headless::Options run = options.run;
    run.screenWidth = space.area.width;
    run.screenHeight = space.area.height;
    run.askConsent = true;  // no promotion library here: the game asks the player
    run.quiet = true;
    run.nowUtcTicks = systemUtcTicks();
    run.prepareWorld = [&boards](eng::World& w) { boards->install(w); };
    auto ticket = boards->ticket();
    auto start = ticket ? daily::parseIso8601(ticket->clockStart) : std::nullopt;
    // A ticket whose start time cannot be parsed counts as none: the session is still played, from
    // the system clock and the seed in the options, but is neither recorded nor queued.
    if (ticket && start) {
      run.seed = ticket->seed;
      run.nowUtcTicks = *start;
    } else {
      ticket.reset();
      std::fprintf(stderr, "talverin: no ticket from the boards server: this session is not recorded\n");
    }
    headless::Runner runner(run);
    // The exchange leaves the script empty, so later sessions skip this line.
    if (!script.empty()) runner.loadScript(std::exchange(script, {}), &error);
    // If recording cannot start, the ticket is dropped and play goes on; without it nothing is
    // queued at the end.
    if (ticket && !runner.record(boards->recordingPath(), &error)) {
      std::fprintf(stderr, "talverin: %s\n", error.c_str());
      ticket.reset();
    }
    auto view = render_gl::WorldView::create(runner.app().world(), &error);
    if (!view) {
      std::fprintf(stderr, "talverin: %s\n", error.c_str());
      return 1;
    }
    // Every session has a new view, while the resized flag is set just at the start and by size
    // events, so the view is placed here too.
    placeView(space, *view);
    auto sound = openal::MixStream::open(
        runner.app().world().module<eng::Audio>(),
        {.framesPerBuffer = 768,
         .noDevice = "audio: no sound device; playing silently",
         .noContext = "audio: the sound device has no usable context; playing silently"});
    Life life{*boards, runner, *view, sound.get()};
    playUntilReload(life, options, window, space, state, framesShown);
    // This must come before queue, which reads the recording file at once.
    runner.finishRecording();
    if (ticket) boards->queue(ticket->runId);
  }
  boards->sendWaiting(kSendAtQuitSeconds);
  return 0;
}

}  // namespace desktop
