// talverin-headless: runs the game without a window, for tests and tools.
#include "frontends/headless/lib/runner.h"

#ifdef TALVERIN_HEADLESS_TEXT_MEASURE
#include "render_gl/text_ink.h"
#endif
#ifdef TALVERIN_HAVE_CURL
#include "frontends/curl/curl_transport.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::function<void(eng::World&)> prepare;
#ifdef TALVERIN_HEADLESS_TEXT_MEASURE
  // The renderer's font metrics, so the dump's texts carry their ink boxes.
  prepare = [](eng::World& world) {
    std::string error;
    if (!render_gl::addTextMeasure(world, &error)) eng::Log::warning("text measure: " + error);
  };
#endif
  headless::TransportFactory transports;
#ifdef TALVERIN_HAVE_CURL
  transports = [](const std::string& url, std::string* error) -> std::unique_ptr<services::HttpTransport> {
    return curl::CurlTransport::open(url, error);
  };
#endif
  return headless::runMain(args, prepare, transports);
}
