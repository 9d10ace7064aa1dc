// Opening web pages and app links. Only fixed addresses from content and
// settings are meant to pass: an https:// address or a link in an app scheme
// registered at start-up (a store page, a social network's app). Anything
// else is refused with an error log. An address is handed to the front end's
// opener as it is, never to a shell; until a front end installs one (headless)
// accepted addresses are only recorded.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/module.h"

namespace eng {

class UrlOpener : public Module {
 public:
  using Opener = std::function<void(const std::string& url)>;

  void setOpener(Opener opener) { opener_ = std::move(opener); }
  // A scheme name such as "market"; links "market:..." are then accepted.
  void registerAppScheme(std::string_view scheme);

  // True when the address was accepted and handed on.
  bool openUrl(std::string_view url);
  bool accepts(std::string_view url) const;

  // Every accepted address, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  Opener opener_;
  std::vector<std::string> schemes_;  // lower case, each ending in ':'
  std::vector<std::string> opened_;
};

}  // namespace eng
