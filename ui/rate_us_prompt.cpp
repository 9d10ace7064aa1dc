#include "ui/rate_us_prompt.h"

// The popup and its three answers come with the menus.
void RateUsPrompt::OnRatePopUp() { ++shown_; }
