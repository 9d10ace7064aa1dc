#include "hazards/guillotine_controller.h"

// The slide-in and the blades come with the guillotine assembly.
void GuillotineController::Launch() {}
