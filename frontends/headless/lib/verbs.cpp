#include "frontends/headless/lib/runner.h"

namespace headless {

void registerBuiltinVerbs(VerbTable& table) {}

std::vector<std::string> listControls(app::App& app) { return {}; }

}  // namespace headless
