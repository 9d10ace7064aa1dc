// The icon set: which picture of the icon font each sprite name stands for.
// An image whose sprite is named here is drawn as that icon (in the image's
// colour, fitted into its rectangle); other names draw the plain rectangle.
// The icons come from Material Design Icons (fonts-materialdesignicons-webfont,
// SIL Open Font Licence 1.1, icons CC BY): only the ones listed here are baked.
#pragma once
#include <string_view>

namespace eng::ui {

struct IconArt {
  std::string_view sprite;
  char32_t glyph;  // the icon font's code point
};

inline constexpr IconArt kIconArt[] = {
    // Settings, off and on looks.
    {"icon_tap", U'\uF1B7'},              // cursor-pointer: tap to grab
    {"icon_hold", U'\uF2C7'},             // hand-pointing-right: hold to grab
    {"icon_phone", U'\uF11C'},            // cellphone: vibrations off
    {"icon_vibration_waves", U'\uF566'},  // vibrate
    {"icon_blood", U'\uF58C'},            // water: a drop
    {"icon_no_blood", U'\uF58D'},         // water-off
    {"icon_steady", U'\uF044'},           // arrow-compress-all: no screen shake
    {"icon_shake", U'\uF041'},            // arrow-all
    {"icon_sound", U'\uF57E'},            // volume-high
    {"icon_mute", U'\uF581'},             // volume-off
    {"icon_leaderboard", U'\uF41F'},      // poll
    // Reward kinds and marks.
    {"icon_money", U'\uF114'},      // cash
    {"icon_level", U'\uF4CF'},      // star-circle
    {"icon_item", U'\uF53F'},       // tshirt-crew
    {"icon_completed", U'\uF5E0'},  // check-circle
    {"icon_claimed", U'\uF12C'},    // check
    {"icon_video", U'\uF567'},      // video: plays a rewarded video
    {"icon_heart", U'\uF2D1'},
    {"icon_heart_broken", U'\uF2D4'},
    {"icon_back", U'\uF04E'},   // arrow-left-bold
    {"icon_next", U'\uF055'},   // arrow-right-bold
    {"icon_share", U'\uF497'},  // share-variant
    {"icon_lock", U'\uF33E'},
    {"icon_trophy", U'\uF538'},
    {"icon_pointer", U'\uF35F'},  // menu-right: a wheel's pointer, turned to point down
    // Shop pages and the owned count.
    {"icon_arms", U'\uF2C8'},         // hanger
    {"icon_shirts", U'\uF53F'},       // tshirt-crew
    {"icon_accessories", U'\uF2AA'},  // glasses
    {"icon_boss", U'\uF1A5'},         // crown
    {"icon_owned", U'\uF133'},        // checkbox-marked-circle
};

// The icon font's code point for a sprite name, or 0 when the name is no icon.
constexpr char32_t iconGlyph(std::string_view sprite) {
  for (const IconArt& art : kIconArt)
    if (art.sprite == sprite) return art.glyph;
  return 0;
}

}  // namespace eng::ui
