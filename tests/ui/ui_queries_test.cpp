/*
 * Checks the queries that find a shown button by name or path ending, list the clickable buttons
 * and list the texts on screen. The fixture has a button named Play on each of two canvases, and
 * the tests hide things by disabling a component, deactivating an object or leaving out the
 * canvas. Results are compared by pointer, so finding the wrong Play fails.
 */
#include "engine/ui/ui_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using testing::UiTest;

class UiQueriesTest : public UiTest {
 protected:
  Object& menu = world.createObject("Menu", &canvasObject);
  Button& play = addButton("Play", 0, 0, 100, 100, &menu);
  Button& shop = addButton("Shop", 0, 0, 100, 100, &menu);
  // Starts out shown; a test that needs it hidden does so itself. It must be declared before its
  // canvas and button, whose initialisers use it.
  Object& hidden = world.createObject("Hidden");
  Canvas& hiddenCanvas = hidden.addComponent<Canvas>();
  Button& hiddenPlay = addButton("Play", 0, 0, 100, 100, &hidden);

  Text& addText(const char* name, Object& parent, const char* text) {
    Text& t = world.createObject(name, &parent).addComponent<Text>();
    t.text = text;
    return t;
  }
};

TEST_F(UiQueriesTest, FindsShownButtonsByNameOrPathEnd) {
  // Leaves only one Play on show, so the bare name has a single match.
  hiddenCanvas.setEnabled(false);
  EXPECT_EQ(findButton(world, "Play"), &play);
  EXPECT_EQ(findButton(world, "Menu/Shop"), &shop);
  EXPECT_EQ(findButton(world, "Canvas/Menu/Shop"), &shop);
  EXPECT_EQ(findButton(world, "enu/Shop"), nullptr) << "names match whole";
  EXPECT_EQ(findButton(world, "Hidden/Play"), nullptr);
  hiddenCanvas.setEnabled(true);
  EXPECT_EQ(findButton(world, "Hidden/Play"), &hiddenPlay);
  shop.setInteractable(false);
  EXPECT_EQ(findButton(world, "Shop"), &shop) << "found, though a tap would not click it";
}

TEST_F(UiQueriesTest, ListsClickableButtonsWithTheirOperations) {
  play.operationName = "MenuToGame";
  shop.setInteractable(false);
  hidden.setActive(false);
  std::vector<Button*> found;
  clickableButtons(world, found);
  ASSERT_EQ(found, std::vector<Button*>{&play});
  EXPECT_EQ(found[0]->operationName, "MenuToGame");
}

// Only the title qualifies. The others each fail for one reason: empty text, disabled component,
// disabled canvas, or no canvas above them.
TEST_F(UiQueriesTest, ListsTheTextsOnScreenWithTheirPaths) {
  addText("Title", menu, "round 1");
  addText("Blank", menu, "");
  addText("Off", menu, "x").setEnabled(false);
  addText("Secret", hidden, "hidden");
  hiddenCanvas.setEnabled(false);
  world.createObject("Loose").addComponent<Text>().text = "not on a canvas";
  std::vector<ShownText> shown;
  visibleTexts(world, shown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].path, "Canvas/Menu/Title");
  EXPECT_EQ(shown[0].text->text, "round 1");
}

}  // namespace
}  // namespace eng::ui
