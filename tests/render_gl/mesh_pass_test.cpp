// Collecting the mesh draws: what is drawn, in which group, in which order.
#ifdef TALVERIN_HAVE_RENDER_GL
#include "render_gl/mesh_pass.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/screen_clip.h"

namespace render_gl {
namespace {

using eng::Vec3;

// Each test gets a fresh world with one camera, adds its props, calls build() once and then reads
// the pass's groups and its opaque and transparent lists.
class MeshPassTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, and each of the next two is made from the one before
  // it, so world must stay first.
  eng::World world;
  eng::Object& cameraObject = world.createObject("Main Camera");
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  MeshPass pass;

  MeshPassTest() {
    cameraObject.setTag("MainCamera");
    // From z = -10 the expected orders count a larger z as farther: a prop at -5 is 5 away, one at
    // 5 is 15 away.
    cameraObject.setLocalPosition({0, 0, -10});
  }
  // Each prop has its own material, and the colour's alpha decides its list: 1 goes to opaque, 0.5
  // to transparent. The returned reference lets a test reparent the prop or switch it off before
  // build().
  eng::Object& prop(eng::MeshPtr mesh, eng::Color color, Vec3 position) {
    eng::Object& o = world.createObject("Prop");
    o.setLocalPosition(position);
    o.addComponent<eng::MeshFilter>(std::move(mesh));
    auto m = std::make_shared<eng::Material>();
    m->color = color;
    o.addComponent<eng::MeshRenderer>(m);
    return o;
  }
  void build() { pass.build(world, View::of(camera, 0.5625f)); }
};

// Meshes under a screen clip (the neare// Meshes under a screen clip (the nearest enabled one up the
// hierarchy) are grouped per clip.
TEST_F(MeshPassTest, ClippedMeshesGoToAGroupOfTheirClip) {
  eng::Object& holder = world.createObject("Holder");
  holder.addComponent<eng::ScreenClip>().rect = {0, 100, 1080, 500};
  prop(eng::makeBox(), {0, 1, 0, 1}, {0, 0, -5}).setParent(&holder);
  prop(eng::makeBox(), {0, 1, 0, 0.5f}, {}).setParent(&holder);
  prop(eng::makeBox(), {1, 0, 0, 1}, {0, 0, 5});
  eng::Object& off = world.createObject("Unclipped");
  off.setParent(&holder);
  off.addComponent<eng::ScreenClip>().setEnabled(false);
  prop(eng::makeBox(), {0, 0, 1, 1}, {}).setParent(&off);
  build();
  ASSERT_EQ(pass.groups().size(), 2u);
  EXPECT_FALSE(pass.groups()[0].clipped);
  EXPECT_TRUE(pass.groups()[1].clipped);
  EXPECT_EQ(pass.groups()[1].clip, (eng::ui::Rect{0, 100, 1080, 500}));
  // The clipped opaque boxes are 5 and 10 from the camera, the unclipped one 15. Depth alone would
  // give 1, 1, 0, so 0, 1, 1 shows that the group is compared before depth.
  std::vector<std::uint32_t> opaqueGroups;
  for (const MeshPass::Draw& d : pass.opaque()) opaqueGroups.push_back(d.group);
  EXPECT_EQ(opaqueGroups, (std::vector<std::uint32_t>{0, 1, 1}))
      << "the unclipped group first, though farther; the one under a disabled clip takes its parent's";
  ASSERT_EQ(pass.transparent().size(), 1u);
  EXPECT_EQ(pass.transparent()[0].group, 1u);
}

TEST_F(MeshPassTest, ShownRenderersOnlyAndSeeThroughOnesApart) {
  prop(eng::makeBox(), {1, 0, 0, 1}, {});
  prop(eng::makeBox(), {0, 1, 0, 0.5f}, {});
  prop(eng::makeBox(), {0, 0, 1, 1}, {}).setActive(false);
  prop(eng::makeBox(), {1, 1, 0, 1}, {}).getComponent<eng::MeshRenderer>()->setEnabled(false);
  // A filter without a mesh, and below it a mesh without geometry, must add no draw to either
  // list.
  prop(nullptr, {1, 1, 1, 1}, {});
  prop(std::make_shared<eng::Mesh>(), {1, 1, 1, 1}, {});
  build();
  ASSERT_EQ(pass.opaque().size(), 1u);
  ASSERT_EQ(pass.transparent().size(), 1u);
  EXPECT_EQ(pass.opaque()[0].material->color.r, 1);
  EXPECT_EQ(pass.transparent()[0].material->color.a, 0.5f);
}

// Equal depths keep the scene's order in both lists.
TEST_F(MeshPassTest, OpaqueNearFirstAndSeeThroughFarFirst) {
  // Each pass of the loop makes an opaque prop and then a see-through one, so opaque draws get
  // orders 0, 2, 4, 6 and see-through ones 1, 3, 5, 7. The repeated 5 makes the tie.
  for (float z : {0.0f, 5.0f, -3.0f, 5.0f}) {
    prop(eng::makeBox(), {1, 0, 0, 1}, {0, 0, z});
    prop(eng::makeBox(), {1, 0, 0, 0.5f}, {0, 0, z});
  }
  build();
  const auto order = [](const std::vector<MeshPass::Draw>& draws) {
    std::vector<std::pair<float, std::uint32_t>> seen;
    for (const MeshPass::Draw& d : draws) seen.emplace_back(d.model.transformPoint({}).z, d.order);
    return seen;
  };
  using Seen = std::vector<std::pair<float, std::uint32_t>>;
  EXPECT_EQ(order(pass.opaque()), (Seen{{-3.0f, 4}, {0.0f, 0}, {5.0f, 2}, {5.0f, 6}}));
  // Blending needs what lies behind drawn first. This isn't the opaque list reversed: at depth 5,
  // order 3 still comes before 7.
  EXPECT_EQ(order(pass.transparent()), (Seen{{5.0f, 3}, {5.0f, 7}, {0.0f, 1}, {-3.0f, 5}}));
}

}  // namespace
}  // namespace render_gl
#endif
