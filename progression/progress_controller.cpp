#include "progression/progress_controller.h"

// Levels, titles and the bar's animation come with level progress.
void ProgressController::Setup(bool animation) {}
void ProgressController::SetPlayerTitle() {}
