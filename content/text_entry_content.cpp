/*
 * Builds the on-screen keyboard and wires it to a TextEntry: a shade, a card with title, field and
 * hint, the keys, and the buttons to cancel and save. Presses reach the entry as calls to Type,
 * Shift, Backspace, Cancel and Save, and the entry gets pointers to the texts and letter labels it
 * works with. All of it is built first and hidden at the end.
 */
#include "content/text_entry_content.h"

#include <string_view>

#include "content/ui_kit.h"
#include "ui/text_entry.h"

using ui::TextEntry;

namespace content {

namespace {

constexpr eng::Color kKey{0.2f, 0.23f, 0.33f, 1};
constexpr eng::Color kWideKey{0.3f, 0.34f, 0.46f, 1};
constexpr eng::Color kField{0.05f, 0.06f, 0.09f, 1};
// Light enough to read on the card.
constexpr eng::Color kRefusal{1, 0.52f, 0.46f, 1};
constexpr float kKeyStep = 90;
constexpr float kRowStep = 112;
constexpr eng::Vec2 kKeySize{84, 100};
constexpr int kKeyFont = 46;
constexpr float kFirstRow = 160;

// The key at `slot` (0-9 from the left) of `row`, `slots` wide.
Box keyBox(int row, float slot, float slots = 1) {
  // Ten keys of one slot are centred on the parent: their centres run from -4.5 * 90 = -405 to
  // 405.
  const float left = -4.5f * kKeyStep;
  // A wide key sits in the middle of the slots it covers and is one gap narrower than they are.
  // The space bar, 8 slots from slot 2, gets its centre at -405 + 5.5 * 90 = 90 and a width of 720
  // - 6 = 714.
  return {{left + (slot + (slots - 1) / 2) * kKeyStep, kFirstRow - static_cast<float>(row) * kRowStep},
          {slots * kKeyStep - (kKeyStep - kKeySize.x), kKeySize.y}};
}

eng::ui::Button& key(eng::World& w, eng::Object& parent, TextEntry& entry, const std::string& name, Box box,
                     const std::string& label, char typed, eng::Color color = kKey) {
  auto& button = makeButton(w, name, parent, box, label, color, kKeyFont);
  // The click holds a reference that is checked on each press, so a button that outlives the entry
  // does nothing.
  eng::Ref<TextEntry> ref = &entry;
  button.operationName = "TextEntry.Type";
  button.addOnClick([ref, typed] {
    if (TextEntry* e = ref.get()) e->Type(typed);
  });
  return button;
}

void buildKeys(eng::World& w, eng::Object& card, TextEntry& entry) {
  auto& keys = makeElement(w, "Keys", card, {{0, 0}, {900, 600}});
  constexpr std::string_view kDigits = "1234567890";
  for (std::size_t i = 0; i < kDigits.size(); ++i)
    key(w, keys, entry, std::string("Key") + kDigits[i], keyBox(0, static_cast<float>(i)),
        std::string(1, kDigits[i]), kDigits[i]);
  const std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  // The middle row is shifted by half a key. The last row starts at slot 2 because SHIFT takes
  // slots 0 and 1, and its seven letters end at slot 8, which leaves slot 9 for backspace.
  const float firstSlot[] = {0, 0.5f, 2};
  for (int r = 0; r < 3; ++r)
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      const char letter = rows[r][i];
      auto& button = key(w, keys, entry, std::string("Key") + static_cast<char>(letter - 'a' + 'A'),
                         keyBox(r + 1, firstSlot[r] + static_cast<float>(i)), std::string(1, letter), letter);
      // Just the letters are listed with their labels; digits, dash, underscore and space are not.
      entry.letters.push_back({letter, button.object().getComponentInChildren<eng::ui::Text>(true)});
    }
  bindClick(makeButton(w, "KeyShift", keys, keyBox(3, 0, 2), "SHIFT", kWideKey, 36), entry, &TextEntry::Shift,
            "TextEntry.Shift");
  auto& back = makeButton(w, "KeyBackspace", keys, keyBox(3, 9), "", kWideKey, kKeyFont);
  addButtonIcon(w, back, "icon_back", IconPlace::InsteadOfLabel);
  bindClick(back, entry, &TextEntry::Backspace, "TextEntry.Backspace");
  key(w, keys, entry, "KeyDash", keyBox(4, 0), "-", '-');
  key(w, keys, entry, "KeyUnderscore", keyBox(4, 1), "_", '_');
  key(w, keys, entry, "KeySpace", keyBox(4, 2, 8), "SPACE", ' ', kWideKey)
      .object()
      .getComponentInChildren<eng::ui::Text>(true)
      ->fontSize = 36;
}

}  // namespace

TextEntry& buildTextEntry(eng::World& w, eng::Object& parent) {
  auto& holder = makeGroup(w, "TextEntry", parent);
  auto& entry = holder.addComponent<TextEntry>();
  // The entry sits on the holder, outside the group that gets hidden, so it stays active while the
  // keyboard is closed.
  auto& shown = makeGroup(w, "Keyboard", holder);
  makeShade(w, shown);
  auto& card = makeCard(w, "Panel", shown, {{0, 0}, {960, 1180}});
  entry.title = &addCardHeader(w, card, "", palette::kHeader, 130);
  auto& field = makePanel(w, "Field", card.object(), {{0, 380}, {840, 120}}, kField);
  field.frame.radius = 24;
  entry.field = &makeLabel(w, "Text", field.object(), {{0, 0}, {800, 110}}, "", 60, palette::kWhite);
  entry.hint = &makeLabel(w, "Hint", card.object(), {{0, 280}, {900, 50}}, "", 32, palette::kWhite);
  entry.hintColor = palette::kWhite;
  entry.refusalColor = kRefusal;
  buildKeys(w, card.object(), entry);
  bindClick(makeButton(w, "CancelButton", card.object(), {{-220, -470}, {400, 110}}, "CANCEL", kWideKey),
            entry, &TextEntry::Cancel, "TextEntry.Cancel");
  bindClick(makeButton(w, "SaveButton", card.object(), {{220, -470}, {400, 110}}, "SAVE", palette::kGreen),
            entry, &TextEntry::Save, "TextEntry.Save");
  easeInOnOpen(card.object());
  shown.setActive(false);
  entry.panel = shown.ref();
  return entry;
}

}  // namespace content
