// What draws a picture: "icon:NAME" for a picture of the icon set, "shape:round"
// for the inscribed ellipse, "plain" for a flat rectangle. Tools report it; new kinds of art add their names
// here.
#pragma once
#include <string>

#include "engine/ui/image.h"

namespace eng::ui {

std::string imageArt(const Image& image);

}  // namespace eng::ui
