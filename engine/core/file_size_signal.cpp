/*
 * Sets SIGXFSZ to ignored for the whole process, all threads included.
 */
#include "engine/core/file_size_signal.h"

#include <csignal>

namespace eng {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace eng
