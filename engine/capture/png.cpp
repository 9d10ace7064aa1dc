#include "engine/capture/png.h"

#include "engine/core/log.h"
#include "engine/core/owned_files.h"

// The one definition of the PNG writer in the program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if __has_include(<stb_image_write.h>)
#include <stb_image_write.h>
#else
#include <stb/stb_image_write.h>
#endif

namespace eng {

namespace {

// The writer hands over its output through this callback; context is the vector to append to.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbImage& image) {
  std::vector<std::uint8_t> png;
  if (image.byteCount() == 0 || image.rgb.size() != image.byteCount()) return png;
  // Our rows run bottom-up and PNG's top-down: start at the top row and step backwards.
  const int rowBytes = image.width * 3;
  // For a 4 x 3 image the top row starts at byte 24, and a stride of -12 then reads rows at 24, 12
  // and 0.
  const std::uint8_t* top = image.pixel(0, image.height - 1);
  // Clearing on failure lets callers treat an empty result as the one sign of an error.
  if (!stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 3, top, -rowBytes)) png.clear();
  return png;
}

bool writePng(const std::string& path, const RgbImage& image) {
  const std::vector<std::uint8_t> png = encodePng(image);
  if (png.empty()) {
    Log::error("PNG not written, the image is empty or malformed: " + path);
    return false;
  }
  // Written whole under a fresh name and renamed into place, never through a link at the name.
  std::string notice, why;
  const bool written = writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &notice, &why);
  if (!notice.empty()) Log::warning("PNG: " + notice);
  if (!written) Log::error("PNG not written: " + why);
  return written;
}

}  // namespace eng
