// Under a file size limit (ulimit -f) a write past it raises SIGXFSZ, which ends the process.
// Ignored, the write fails with EFBIG instead, and the game logs that and plays on.
#pragma once

namespace eng {

void ignoreFileSizeSignal();

}  // namespace eng
