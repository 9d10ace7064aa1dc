// The shop: the single controller of all pages. It lays the pages out as a
// strip that slides sideways, keeps the selected tile with its rarity frame
// and banner, tries items on the hand, buys and unlocks them (by price, at
// random, or by following the publisher on a social network), and keeps the
// equipped item of each type and every unlock in the preference store.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "shop/shop_item.h"
#include "shop/shop_look.h"

namespace eng {
class Material;
namespace ui {
class Text;
}
}  // namespace eng
namespace ui {
class Toast;
}  // namespace ui

namespace progression {
class MissionCounter;
}  // namespace progression

namespace shop {

class ShopBase;

class ShopManager : public eng::ComponentOf<ShopManager> {
 public:
  static constexpr int GETRANDOMPRICE = 200000;
  // The item that following a social network unlocks, on its page.
  static constexpr int kFollowItem = 16;
  static constexpr const char* kFollowText = "Follow Zentrope on";
  // What a tile and the buy button call, as the tools list them (the buy button's changes with the
  // selected item; buying is what it starts with).
  static std::string itemClickOperation(int index) {
    return "ShopManager.OnItemClicked(" + std::to_string(index) + ")";
  }
  static constexpr const char* kBuyOperation = "ShopManager.OnBuyClicked";
  static constexpr const char* kBuyText = "unlock now";
  static constexpr const char* kCannotBuyText = "unlock for";

  // Scene references and values.
  std::vector<eng::Ref<eng::Object>> buttons;  // the 20 tile buttons: button i is tile i of the current page
  std::vector<eng::Ref<eng::Object>> shops;    // the pages, each with a ShopBase, in strip order
  eng::Vec3 shopStartPos;                      // page 0's place in the strip
  std::vector<eng::Ref<eng::Object>> shopBullets;
  eng::Ref<eng::Object> prevBtn;
  eng::Ref<eng::Object> nextBtn;
  eng::Ref<eng::Object> buyBtn;  // image, button and animator
  eng::Ref<eng::Object> buyParticlesL;
  eng::Ref<eng::Object> buyParticlesR;
  eng::Ref<eng::Object> getRandomBtn;  // button and animator
  eng::Ref<ui::Toast> toast;           // tells the player a purchase went through
  static constexpr const char* kPurchasedNotice = "Purchased";
  std::array<eng::Ref<eng::Object>, core::kItemKindCount>
      defaultTemplates;  // each kind's default piece, by kind
  eng::Ref<eng::Object> followImage;
  eng::Ref<eng::Object> skin;  // the game controller's "Skin": root of the hand's outfit
  eng::Ref<eng::Object> banner;
  ShopSprite labelBannerCommon;
  ShopSprite labelBannerUncommon;
  ShopSprite labelBannerRare;
  ShopSprite labelBannerEpic;
  ShopSprite labelSocialA;
  ShopSprite labelSocialB;
  eng::Ref<eng::ui::Text> itemText;
  eng::Ref<eng::Object> itemIcon;
  std::shared_ptr<eng::Material> lockedMaterial;
  eng::Ref<eng::ui::Text> subtitleText;
  eng::Ref<eng::ui::Text> priceText;
  eng::Ref<eng::ui::Text> buyText;
  eng::Ref<eng::Object> subtitleIconHolder;
  eng::Ref<eng::Object> gameControllerObj;
  eng::Ref<progression::MissionCounter> dailyMissions;  // the daily missions, which count purchases
  eng::Color colorSocialABackground;
  eng::Color colorSocialAText;
  eng::Color colorSocialBBackground;
  eng::Color colorSocialBText;
  // The two social networks: the name on the buy button and the fixed address of the publisher's page.
  std::string socialNameA;
  std::string socialNameB;
  std::string socialLinkA;
  std::string socialLinkB;

  // Captured or found at creation.
  eng::Color colorDefaultBackground;
  eng::Color colorDefaultText;
  eng::Ref<ShopBase> currentShop;
  bool isWearingFullSkin = false;
  bool isSetup = false;
  bool isFollowFB = false;
  bool isFollowInsta = false;
  int isShopMoving = 0;  // page slides running

  void onCreate() override;
  void onDestroy() override;

  // Called from outside the shop.
  void SetupShop();
  void OnNextShopClicked();
  void OnPrevShopClicked();
  void SetEquipedItem(const std::string& itemName, ShopItem::Type itemType, bool locked, bool init);
  void RemoveLockedItems();
  void OnRandomClicked();
  void OnBuyClicked(bool isGetRandom);

  // Item ids: the index after the last "_" (-1 for "Default"), and the page that owns an id (-1 for none).
  static int GetItemIndex(const std::string& id);
  int GetItemShopId(const std::string& id) const;

  void SetupButtonsCallbacks(bool reset);
  void SetSelection(int i, bool value);
  void SetShopSubTile();
  void PlayBuyParticles();
  eng::Routine unlockSocialItem(int followState);
  void UnEquipPieces();
  void OnItemClicked(int i);
  void SetBanner(int rarityLvl);
  void UnlockItem(int itemId);
  bool IsItemLocked(int id) const;
  std::vector<int> GetLockedItems() const;
  eng::Routine RandomSelectionAnimation();
  eng::Routine UnlockByRandom(int id);
  void SetRandomBtn();
  void SwitchShop(const eng::Ref<eng::Object>& page, bool toLeft);
  void SetFollowImage();
  eng::Routine MoveShops(eng::Ref<eng::Object> page, bool toLeft);
  void PreselectEquippedItem(int shopId, bool first);
  // The selected tile's number and the page's item count beside the page icon; empty with none picked.
  void ShowItemNumber();

  // Helpers the pages, the controller and the tools share.
  ShopBase* page(int index) const;
  int pageIndex(const ShopBase* shopPage) const;
  // 1 on the "Shirts" page, 2 on the "Accessories" page, 0 elsewhere.
  int followStateOf(const ShopBase* shopPage) const;
  // The game controller's object: the wired one, else the run's.
  eng::Object* controllerObject() const;
  // The game controller's "Skin" child, looked up again.
  eng::Object* findSkin() const;
  // The kind's default piece; null for a value outside the kinds' table.
  eng::Object* defaultTemplate(ShopItem::Type type) const {
    return core::validItemType(type) ? defaultTemplates[core::kindIndex(type)].get() : nullptr;
  }
  // Each new equip of a type outdates the ones still running for it.
  int beginEquip(ShopItem::Type type);
  bool isLatestEquip(ShopItem::Type type, int ticket) const;
  // When the buy button shows the buy mode: its text, state and animator follow the money.
  void RefreshBuyButton();
  bool buyButtonFollows() const { return buyMode_ == BuyMode::Follow; }

 private:
  enum class BuyMode { Hidden, Buy, Follow };
  void ensureCreated();
  void onMoneyChanged();
  void showBuyMode(const ShopBase& shopPage, int item);
  void showFollowMode(int followState);
  void setBuyHandler(std::function<void()> handler, const std::string& operationName);
  void hideBuyButton();
  void unlockOnPage(ShopBase& shopPage, int itemId);

  bool created_ = false;
  BuyMode buyMode_ = BuyMode::Hidden;
  std::vector<eng::ui::Button::HandlerId> tileHandlers_;
  std::array<int, core::kItemKindCount> equipTickets_{};
};

}  // namespace shop
