/*
 * Clicks a button copied from a template and checks that its handler, operation name and target
 * image belong to the copy, leaving the template's label untouched.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using UiCopyTest = testing::UiTest;

TEST_F(UiCopyTest, CopiedButtonsKeepHandlersThatReachIntoTheCopy) {
  Object& tile = world.createTemplate("Tile");
  place(tile, 0, 0, 100, 100);
  Image& face = world.createObject("Face", &tile).addComponent<Image>();
  Text& label = world.createObject("Label", &tile).addComponent<Text>();
  Button& button = tile.addComponent<Button>();
  button.operationName = "Pick";
  button.setTargetImage(&face);
  // A raw pointer captured here would still lead to the template's label after copying. Through
  // the Ref, the copied handler must write to the copy's own Label.
  Ref<Text> target = &label;
  button.addOnClick([target] { target->text += "clicked"; });

  Object& copy = world.instantiate(tile, &canvasObject);
  Button& copied = *copy.getComponent<Button>();
  EXPECT_EQ(copied.operationName, "Pick");
  EXPECT_EQ(copied.targetImage(), copy.findChild("Face")->getComponent<Image>());
  EXPECT_TRUE(events.click(copied));
  EXPECT_EQ(copy.findChild("Label")->getComponent<Text>()->text, "clicked");
  EXPECT_EQ(label.text, "");

  // Copying a button from inside its own click copies its live handlers only.
  Button::HandlerId once = 0;
  // The handler drops itself before instantiating, so of the button's two handlers just the copied
  // one is left to carry over.
  once = copied.addOnClick([&] {
    copied.removeOnClick(once);
    world.instantiate(copy, &canvasObject).setName("Second");
  });
  EXPECT_TRUE(events.click(copied));
  frame();
  Button* second = world.find("Second")->getComponent<Button>();
  EXPECT_EQ(second->clickHandlerCount(), 1u);
}

}  // namespace
}  // namespace eng::ui
