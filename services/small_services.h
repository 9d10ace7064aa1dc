// The recording stand-ins for the social SDK, install attribution and haptics, in one include.
#pragma once
#include "services/local_attribution.h"
#include "services/logging_social_sdk.h"
#include "services/recording_haptics.h"
