/*
 * Carries work from any thread to the main thread. Posts, made through the executer or straight on
 * its shared queue, append to one mutex-guarded list; onUpdate takes the list and runs it in
 * posting order. Initialize has to come before Instance, which never creates an executer and
 * returns an error instead. Closing a queue is final: closed_ is never reset, so later posts
 * return false.
 */
#include "publisher/kit/main_thread_executer.h"

#include <utility>

#include "engine/core/world.h"
#include "publisher/kit/kit_state.h"
#include "publisher/kit/log.h"

namespace UPM::ZentropeStarterKit {

namespace {
// The key of a kit's executer among its kept values.
constexpr char kExecuter = 0;
}  // namespace

bool MainThreadQueue::post(std::function<void()> action) {
  if (!action) return false;
  // The wrapper always reports success, so a plain action is never logged as failed and its empty
  // text is never printed.
  return postChecked(
      [run = std::move(action)] {
        run();
        return true;
      },
      std::string());
}

bool MainThreadQueue::postChecked(CheckedAction action, std::string what) {
  if (!action) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // Checked under the same lock that close() takes, so no action can slip into the list after it
  // was cleared.
  if (closed_) return false;
  updateActions_.push_back({std::move(action), std::move(what)});
  return true;
}

std::size_t MainThreadQueue::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return updateActions_.size();
}

std::vector<MainThreadQueue::Pending> MainThreadQueue::takeAll() {
  std::vector<Pending> taken;
  std::lock_guard<std::mutex> lock(mutex_);
  // Swapping with an empty vector clears the shared list in one step, so posters are held up only
  // briefly.
  taken.swap(updateActions_);
  return taken;
}

void MainThreadQueue::close() {
  std::lock_guard<std::mutex> lock(mutex_);
  closed_ = true;
  updateActions_.clear();
}

MainThreadExecuter::MainThreadExecuter() : queue_(std::make_shared<MainThreadQueue>()) {}

// Sharing the source's queue would let the destruction of either component close it for both.
MainThreadExecuter::MainThreadExecuter(const MainThreadExecuter& other)
    : eng::ComponentOf<MainThreadExecuter>(other), queue_(std::make_shared<MainThreadQueue>()) {}

MainThreadExecuter::~MainThreadExecuter() { queue_->close(); }

void MainThreadExecuter::Initialize(eng::World& world) {
  // The address of kExecuter is the key, not its value. The slot is held by reference so that the
  // assignment below is stored in the kit state.
  eng::Ref<MainThreadExecuter>& executer = KitState::of(world).slot<eng::Ref<MainThreadExecuter>>(&kExecuter);
  if (executer) return;
  eng::Object& object = world.createObject(std::string(ObjectName));
  world.dontDestroyOnLoad(object);
  executer = &object.addComponent<MainThreadExecuter>();
}

Result<MainThreadExecuter*> MainThreadExecuter::Instance() {
  KitState* kit = KitState::live();
  MainThreadExecuter* executer = kit ? kit->slot<eng::Ref<MainThreadExecuter>>(&kExecuter).get() : nullptr;
  if (executer) return Result<MainThreadExecuter*>::Ok(executer);
  return Result<MainThreadExecuter*>::Fail(std::string(NotInitializedError));
}

void MainThreadExecuter::RunOnMainThread(std::function<void()> action) { queue_->post(std::move(action)); }

void MainThreadExecuter::RunCheckedOnMainThread(MainThreadQueue::CheckedAction action, std::string what) {
  queue_->postChecked(std::move(action), std::move(what));
}

void MainThreadExecuter::onUpdate() {
  // Take the whole list under the lock, run it outside: actions queued while
  // these run (from here or another thread) wait for the next frame.
  std::vector<MainThreadQueue::Pending> actions = queue_->takeAll();
  for (auto& pending : actions) {
    if (!pending.action()) {
      // With the text "load" the line ends in "failed: load"; with no text it ends in "failed."
      Log::Error("A main-thread action failed" +
                 (pending.what.empty() ? std::string(".") : ": " + pending.what));
    }
  }
}

// Closes the queue already at destruction by the engine, since others may still hold it; the
// destructor's second close changes nothing.
void MainThreadExecuter::onDestroy() { queue_->close(); }

}  // namespace UPM::ZentropeStarterKit
