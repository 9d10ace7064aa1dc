// The game's keyboard (ui/text_entry.h), laid out on a card over the screens it covers.
#pragma once
#include "engine/core/world.h"

namespace ui {
class TextEntry;
}  // namespace ui

namespace content {

ui::TextEntry& buildTextEntry(eng::World& w, eng::Object& parent);

}  // namespace content
