// What an API call answers: a status and a JSON body (errors: {"error": CODE, "message": TEXT}).
#pragma once
#include <string>

#include "engine/core/json.h"

namespace server {

struct Answer {
  int status = 200;
  eng::Json body;  // null for 204
};

Answer errorAnswer(int status, std::string code, std::string message);
// The plain words for a refused journal's code.
std::string refusalMessage(const std::string& code);

}  // namespace server
