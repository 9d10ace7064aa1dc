#include "content/shop_content.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/shop_catalogue.h"
#include "content/shop_models.h"
#include "content/ui_kit.h"
#include "daily/daily_missions.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "run/game_controller.h"
#include "shop/item_ids.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "shop/shop_pages.h"
#include "shop/shop_tile_look.h"
#include "shop/shop_tile_overlay.h"
#include "shop/shop_tuning.h"

using core::ItemType;
using run::GameController;
using shop::ShopBase;
using shop::ShopItem;
using shop::ShopManager;

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Where things lie on the shop screen (canvas units on a 1080 x 1920 screen,
// from its centre) and how big the strip of pages is in the world.
constexpr float kStripScale = 0.7f;
constexpr float kGridScreenUp = 3.4f;  // world units over the screen's middle where the grid's middle shows
constexpr Vec2 kSubtitleAt{40, 728};
constexpr Vec2 kIconAt{-250, 735};
constexpr Vec2 kPrevAt{-470, 330};
constexpr Vec2 kNextAt{470, 330};
constexpr float kBulletsY = -5;  // between the grid's last row and the hand's fingers on a tablet too
// The count starts a little right of its icon's box, so the two never touch.
constexpr Vec2 kItemIconAt{-405, -200};
constexpr Vec2 kItemTextAt{-276, -200};
constexpr Vec2 kBannerAt{300, -200};
constexpr Vec2 kBuyAt{0, -440};
constexpr float kBuyHolderScale =
    3;  // the buy button's sizes are its own; the holder brings them to screen size
constexpr Vec2 kRandomAt{-270, -625};
constexpr Vec2 kVideoAt{270, -625};
constexpr Vec2 kTileButtonSize{140, 124};
// Each tile's card: its frame takes the page's colour (in strip order: arms, shirts,
// accessories, bosses), white while its item is picked.
const std::vector<Color> kPageFrameColors{
    {0.98f, 0.62f, 0.2f, 1}, {0.3f, 0.62f, 1, 1}, {0.72f, 0.45f, 1, 1}, {0.95f, 0.3f, 0.35f, 1}};
constexpr float kTileRadius = 26;
constexpr float kTileBorder = 6;
constexpr Box kTileLock{{50, 42}, {36, 36}};
constexpr Box kTilePrice{{0, -48}, {124, 36}};
constexpr Vec3 kTileButtonLift{0, 1.1f, 0};
// The follow tag hangs at the foot of its item's card, where a price chip would be, clear of the model.
constexpr Vec3 kFollowLabelLift{0, 0.2f, 0};
constexpr Vec3 kBuyParticlesL{-1.8f, 3.6f, -7};
constexpr Vec3 kBuyParticlesR{1.8f, 3.6f, -7};
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kBuyGreen{0.27f, 0.74f, 0.38f, 1};
constexpr Color kRandomPurple{0.55f, 0.3f, 0.9f, 1};
// The sums in these two labels are plain text. They are passed to the buttons as captions and
// nothing here derives a price or a reward from them, so a change of amount has to be made where
// the money moves as well.
constexpr const char* kRandomLabel = "RANDOM  $200,000";
constexpr const char* kVideoLabel = "+$5,000  VIDEO";

// A gentle pulse that draws the eye to a control that can be used now.
std::shared_ptr<eng::AnimatorController> pulse() {
  // The first and last keys are both scale 1, so the repeat shows no jump. At the middle key a 460
  // wide button reaches about 492. Each call makes its own controller and clip, so the buttons
  // share no animation state.
  auto clip = std::make_shared<eng::AnimationClip>("Pulse", 0.8f, true);
  clip->addScale("", {{0, {1, 1, 1}}, {0.4f, {1.07f, 1.07f, 1}}, {0.8f, {1, 1, 1}}}, eng::Axes::XY,
                 eng::Interpolation::Eased);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Pulse", clip);
  return controller;
}

// The strip of pages hangs under the manager's object, turned so that a page
// step runs across the screen, and placed where the shop camera looks.
void placeStrip(eng::Object& strip, const GameController& gc) {
  const Vec3 step = shop::tuning::kPageStep;
  const float yaw = std::atan2(step.z, step.x) * eng::kRad2Deg;
  const eng::Quat turn = eng::Quat::euler({0, yaw, 0});
  const Vec3 gridCentre =
      ShopBase::TilePosition(0) * 0.5f + ShopBase::TilePosition(shop::kMaxItemsPerPage - 1) * 0.5f;
  const Vec3 offset = turn * (gridCentre * kStripScale);
  const eng::Quat look = gc.mainCam ? gc.mainCam->object().rotation() : eng::Quat::euler({28, 0, 0});
  const Vec3 forward = look * Vec3{0, 0, 1};
  const Vec3 up = look * Vec3{0, 1, 0};
  const Vec3 through = gc.ShopCameraPosition + up * kGridScreenUp;
  const float t = forward.y < -1e-3f ? through.y / -forward.y : 20;
  const Vec3 seen = through + forward * t;
  strip.setLocalPosition({seen.x - offset.x, 0, seen.z - offset.z});
  strip.setLocalRotation(turn);
  strip.setLocalScale(Vec3::one() * kStripScale);
}

template <class Look>
ShopItem item(eng::Object& model, const CatalogueEntry<Look>& entry, ShopItem::Type type) {
  ShopItem i;
  i.itemTemplate = model.ref();
  i.rarity = entry.offer.rarity;
  i.price = entry.offer.price;
  i.type = type;
  return i;
}

// A page of a kind holding one item a catalogue entry, each with its model template.
template <class Page, class Look>
Page& stockedPage(eng::World& w, eng::Object& o, const std::vector<CatalogueEntry<Look>>& entries,
                  eng::Object& (*build)(eng::World&, const Look&), ShopItem::Type type) {
  // Look is deduced from both the entries and the builder, so shirts passed with the arm builder
  // do not compile. The Page class and the item type have no such check and must be matched by
  // hand. Items keep the order of the catalogue.
  auto& page = o.addComponent<Page>();
  for (const auto& entry : entries) page.items.push_back(item(build(w, entry.look), entry, type));
  return page;
}

ShopBase& addPage(eng::World& w, eng::Object& strip, const PageDesign& design, GameController& gc) {
  auto& o = w.createObject(std::string("Shop ") + design.subtitle(), &strip);
  ShopBase* page = nullptr;
  switch (design.kind) {
    case ItemType::Arm:
      page = &stockedPage<shop::ShopArms>(w, o, shopArms(), buildArmTemplate, ItemType::Arm);
      break;
    case ItemType::Shirt:
      page = &stockedPage<shop::ShopShirt>(w, o, shopShirts(), buildShirtTemplate, ItemType::Shirt);
      break;
    case ItemType::Accessory:
      page = &stockedPage<shop::ShopAccessory>(w, o, shopAccessories(), buildAccessoryTemplate,
                                               ItemType::Accessory);
      break;
    case ItemType::Skin: {
      auto& boss = o.addComponent<shop::ShopBoss>();
      boss.trophiesController = gc.trophies;
      page = &boss;
      break;
    }
  }
  page->subtitleStr = design.subtitle();
  page->subtitleIcon = design.icon;
  buildShopTile(w, o);
  // Pages come up with the shop's first set-up.
  o.setActive(false);
  return *page;
}

// The panel is fully transparent and its caption empty, so the result shows nothing until a
// picture or text is set. The panel's object is returned, not the label, because callers switch
// and reference the whole thing.
eng::Object& captioned(eng::World& w, const std::string& name, eng::Object& parent, Box box, int fontSize) {
  auto& panel = makePanel(w, name, parent, box, kClear);
  makeLabel(w, "Caption", panel.object(), {{0, 0}, box.size}, "", fontSize, palette::kWhite);
  return panel.object();
}

// A one-shot burst: the steady rate is zero, so the 40 particles at time 0 are all that a play
// gives, and they are gone after at most 1.1 seconds. It does not start by itself; the manager
// receives the reference for that.
eng::Object& effect(eng::World& w, const std::string& name, Vec3 at) {
  auto& o = w.createObject(name);
  o.setLocalPosition(at);
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.playOnAwake = false;
  ps.looping = false;
  ps.duration = 1;
  ps.rateOverTime = 0;
  ps.bursts = {{0, 40}};
  ps.startLifetime = eng::MinMaxFloat(0.6f, 1.1f);
  ps.startSpeed = eng::MinMaxFloat(3, 6);
  ps.startSize = eng::MinMaxFloat(0.12f, 0.28f);
  ps.startColor = eng::MinMaxColor(Color{0.98f, 0.78f, 0.2f, 1}, Color{1, 1, 1, 1});
  ps.gravityModifier = 0.6f;
  ps.shape.type = eng::ShapeType::Cone;
  ps.shape.radius = 0.4f;
  return o;
}

// The buy button: a holder that brings its small own size to the screen, the
// button with its picture, pulse and two lines ("unlock now" over the price).
void buildBuyButton(eng::World& w, eng::Object& ui, ShopManager& m) {
  auto& holder = makeGroup(w, "BuyButtonHolder", ui);
  auto* holderRect = holder.getComponent<eng::ui::RectTransform>();
  holderRect->anchorMin = holderRect->anchorMax = {0.5f, 0.5f};
  holderRect->anchoredPosition = kBuyAt;
  holderRect->sizeDelta = shop::tuning::kFollowSize;
  holder.setLocalScale({kBuyHolderScale, kBuyHolderScale, 1});
  auto& image = makePanel(w, "BuyButton", holder, {{0, 0}, shop::tuning::kBuySize}, kBuyGreen);
  // Bound when the shop opens; named now so the tools can list it.
  image.object().addComponent<eng::ui::Button>().operationName = ShopManager::kBuyOperation;
  image.object().addComponent<eng::Animator>(pulse());
  m.buyText = &makeLabel(w, "BuyText", image.object(), {{0, 17}, {200, 26}}, ShopManager::kBuyText, 14,
                         palette::kWhite);
  m.priceText = &makeLabel(w, "PriceText", image.object(), {{0, -9}, {200, 36}}, "$0", 26, palette::kWhite);
  image.object().setActive(false);
  m.buyBtn = image.object().ref();
}

void buildControls(eng::World& w, GameController& gc, ShopManager& m) {
  eng::Object& ui = *gc.shopUI;
  // Tile buttons first, so every other control lies over them.
  auto& tiles = makeGroup(w, "TileButtons", ui);
  tiles.setAsFirstSibling();
  m.buttons.clear();
  for (int i = 0; i < shop::kMaxItemsPerPage; ++i) {
    auto& image = makePanel(w, "ShopTile" + std::to_string(i), tiles, {{0, 0}, kTileButtonSize}, kClear);
    image.frame.radius = kTileRadius;
    image.frame.border = kTileBorder;
    image.frame.borderColor = kPageFrameColors.front();
    image.object().addComponent<eng::ui::Button>().operationName = ShopManager::itemClickOperation(i);
    auto& look = image.object().addComponent<shop::ShopTileLook>();
    look.manager = &m;
    look.index = i;
    look.pageColors = kPageFrameColors;
    look.border = kTileBorder;
    look.lockMark = makeIcon(w, "Lock", image.object(), kTileLock, "icon_lock").object().ref();
    look.ownedTick =
        makeIcon(w, "Owned", image.object(), kTileLock, "icon_owned", palette::kGreen).object().ref();
    look.priceText = &makeChip(w, "Price", image.object(), kTilePrice, "", palette::kInk, palette::kGold);
    look.priceChip = look.priceText->object().parent()->ref();
    auto& overlay = image.object().addComponent<shop::ShopTileOverlay>();
    overlay.manager = &m;
    overlay.index = i;
    overlay.lift = kTileButtonLift;
    m.buttons.push_back(image.object().ref());
  }
  auto& follow = captioned(w, "FollowLabel", ui, {{0, 0}, {200, 46}}, 30);
  auto& followPill = *follow.getComponent<eng::ui::Image>();
  followPill.frame.radius = 23;
  followPill.frame.border = kit_look::kChipBorder;
  followPill.frame.borderColor = palette::kOutline;
  auto& followOverlay = follow.addComponent<shop::ShopTileOverlay>();
  followOverlay.manager = &m;
  followOverlay.index = ShopManager::kFollowItem;
  followOverlay.lift = kFollowLabelLift;
  follow.setActive(false);
  m.followImage = follow.ref();

  m.subtitleText =
      &withOutline(makeLabel(w, "ShopSubtitle", ui, {kSubtitleAt, {700, 90}}, "", 64, palette::kWhite));
  m.subtitleIconHolder = makePanel(w, "ShopIcon", ui, {kIconAt, {80, 80}}, palette::kWhite).object().ref();
  auto& prev = makeButton(w, "PrevShopButton", ui, {kPrevAt, {110, 170}}, "<", palette::kBlue, 80);
  addButtonIcon(w, prev, "icon_back", IconPlace::InsteadOfLabel);
  bindClick(prev, m, &ShopManager::OnPrevShopClicked, "ShopManager.OnPrevShopClicked");
  m.prevBtn = prev.object().ref();
  auto& next = makeButton(w, "NextShopButton", ui, {kNextAt, {110, 170}}, ">", palette::kBlue, 80);
  addButtonIcon(w, next, "icon_next", IconPlace::InsteadOfLabel);
  bindClick(next, m, &ShopManager::OnNextShopClicked, "ShopManager.OnNextShopClicked");
  m.nextBtn = next.object().ref();

  // Page dots, round: the one of the page on show is the bright one.
  const float count = static_cast<float>(shopPages().size());
  m.shopBullets.clear();
  for (std::size_t i = 0; i < shopPages().size(); ++i) {
    const float x = (static_cast<float>(i) - (count - 1) / 2) * 60;
    auto& dot =
        makeDisk(w, "PageBullet" + std::to_string(i), ui, {{x, kBulletsY}, {34, 34}}, palette::kWhite);
    auto& bullet = dot.object().addComponent<eng::ui::Button>();
    bullet.setInteractable(i == 0);
    m.shopBullets.push_back(dot.object().ref());
  }

  // The item icon shows the page's icon once an item is picked.
  m.itemIcon = makePanel(w, "ItemIcon", ui, {kItemIconAt, {60, 60}}, kClear).object().ref();
  m.itemText = &withOutline(makeLabel(w, "ItemNumber", ui, {kItemTextAt, {180, 70}}, "", 48, palette::kWhite,
                                      eng::ui::Alignment::MiddleLeft));
  auto& banner = captioned(w, "RarityBanner", ui, {kBannerAt, {300, 70}}, 40);
  banner.setActive(false);
  m.banner = banner.ref();

  buildBuyButton(w, ui, m);
  auto& random = makeButton(w, "RandomButton", ui, {kRandomAt, {460, 110}}, kRandomLabel, kRandomPurple, 44);
  random.object().addComponent<eng::Animator>(pulse());
  bindClick(random, m, &ShopManager::OnRandomClicked, "ShopManager.OnRandomClicked");
  m.getRandomBtn = random.object().ref();
  auto& video =
      makeButton(w, "MoneyVideoButton", ui, {kVideoAt, {460, 110}}, kVideoLabel, palette::kGold, 44);
  addButtonIcon(w, video, "icon_video", IconPlace::BeforeLabel);
  bindClick(video, gc, &GameController::AcceptGetMoney, "GameController.AcceptGetMoney");
}

void applySettings(ShopManager& m) {
  // The position in the list is the rarity number, 0 to 3. With fewer than four banners, at()
  // throws instead of reading past the end.
  const auto& banners = rarityBanners();
  m.labelBannerCommon = banners.at(0);
  m.labelBannerUncommon = banners.at(1);
  m.labelBannerRare = banners.at(2);
  m.labelBannerEpic = banners.at(3);
  const SocialNetwork* networks[] = {&socialNetworkA(), &socialNetworkB()};
  std::string links[2];
  // Searching backwards from position 0 can match at the very start only, so this is a prefix
  // test, and a case-sensitive one. A network that fails it keeps its label, name and colours but
  // gets an empty link, and the error log names it.
  for (int i = 0; i < 2; ++i) {
    // Only a fixed https address is ever opened.
    links[i] = networks[i]->address.rfind("https://", 0) == 0 ? networks[i]->address : std::string();
    if (links[i].empty())
      eng::Log::error("Shop: the follow address of " + networks[i]->displayName + " is not https");
  }
  m.labelSocialA = networks[0]->label;
  m.labelSocialB = networks[1]->label;
  m.socialNameA = networks[0]->displayName;
  m.socialNameB = networks[1]->displayName;
  m.socialLinkA = links[0];
  m.socialLinkB = links[1];
  m.colorSocialABackground = networks[0]->background;
  m.colorSocialAText = networks[0]->text;
  m.colorSocialBBackground = networks[1]->background;
  m.colorSocialBText = networks[1]->text;
}

}  // namespace

void buildShop(eng::World& w, GameController& gc) {
  ShopManager* manager = gc.shopManager.get();
  if (!manager || !gc.shopUI) {
    eng::Log::error("Shop: the scene has no shop manager or shop screen");
    return;
  }
  ShopManager& m = *manager;
  eng::Object& strip = m.object();
  placeStrip(strip, gc);
  m.shopStartPos = Vec3::zero();
  m.gameControllerObj = gc.object().ref();
  m.dailyMissions = gc.getComponent<daily::DailyMissions>();

  auto locked = std::make_shared<eng::Material>();
  locked->name = "Locked";
  locked->locked = true;
  locked->color = kLockedColor;
  locked->rimColor = kLockedRim;
  m.lockedMaterial = locked;

  const DefaultTemplates defaults = buildDefaultTemplates(w, defaultLook());
  for (std::size_t kind = 0; kind < defaults.size(); ++kind) m.defaultTemplates[kind] = defaults[kind];

  m.shops.clear();
  for (const PageDesign& design : shopPages()) {
    ShopBase& page = addPage(w, strip, design, gc);
    page.shopManager = &m;
    m.shops.push_back(page.object().ref());
  }
  buildControls(w, gc, m);
  applySettings(m);
  auto& left = effect(w, "BuyParticlesL", kBuyParticlesL);
  left.setLocalEulerAngles({-60, 0, 20});
  auto& right = effect(w, "BuyParticlesR", kBuyParticlesR);
  right.setLocalEulerAngles({-60, 0, -20});
  m.buyParticlesL = left.ref();
  m.buyParticlesR = right.ref();
}

}  // namespace content
