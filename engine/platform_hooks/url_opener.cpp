/*
 * Decides which addresses may leave the program and passes the accepted ones on. Schemes
 * registered beforehand are kept in a normalised list that accepts() matches by prefix, so a link
 * in an app scheme is refused until its scheme is registered. openUrl() relies on accepts() alone
 * for the decision, then records the address and calls the opener if one is set.
 */
#include "engine/platform_hooks/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace eng {

namespace {

constexpr std::size_t kMaxLength = 2048;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // The casts matter because tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Printable ASCII without spaces or quotes: nothing that could split or escape an argument.
bool plainCharacters(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) {
    return c > ' ' && c < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`';
  });
}

bool validSchemeName(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  return std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

}  // namespace

void UrlOpener::registerAppScheme(std::string_view scheme) {
  // The prefix test turns away http and https in any case, and also longer names such as "httpx".
  if (!validSchemeName(scheme) || startsWithNoCase(scheme, "http")) {
    Log::error("Not an app scheme: " + std::string(scheme));
    return;
  }
  std::string entry;
  for (char c : scheme) entry += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The colon ends the name, so registering "market" accepts "market:x" but not "marketplace:x".
  entry += ':';
  if (std::find(schemes_.begin(), schemes_.end(), entry) == schemes_.end()) schemes_.push_back(entry);
}

bool UrlOpener::accepts(std::string_view url) const {
  if (url.size() > kMaxLength || !plainCharacters(url)) return false;
  constexpr std::string_view kHttps = "https://";
  if (startsWithNoCase(url, kHttps)) return url.size() > kHttps.size();
  return std::any_of(schemes_.begin(), schemes_.end(), [url](const std::string& scheme) {
    return startsWithNoCase(url, scheme) && url.size() > scheme.size();
  });
}

bool UrlOpener::openUrl(std::string_view url) {
  if (!accepts(url)) {
    Log::error("Refused to open an address that is not https or a registered app link: " +
               std::string(url.substr(0, 200)));
    return false;
  }
  opened_.emplace_back(url);
  if (opener_) opener_(opened_.back());
  return true;
}

}  // namespace eng
