// Motion of live particles: simulation space, edits, gravity, gradients, shapes.
#include <cmath>
#include <vector>

#include "tests/particles/particle_fixture.h"

namespace {

using particles_test::ParticleTest;

// Brings a particle from its system's own simulation space into world space, so that local and
// world systems can be checked against the same kind of coordinates.
eng::Vec3 worldPosition(const eng::ParticleSystem& s, const eng::Particle& p) {
  return s.simulationToWorld().transformPoint(p.position);
}

void expectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitterLocalOnesFollow) {
  auto& holder = world.createObject("Holder");
  holder.setLocalPosition({1, 2, 3});
  auto& worldSystem = quiet(world.createObject("World", &holder));
  auto& localSystem = quiet(world.createObject("Local", &holder));
  worldSystem.simulationSpace = eng::SimulationSpace::World;
  worldSystem.emit(1);
  localSystem.emit(1);
  expectNear(worldPosition(worldSystem, worldSystem.particles()[0]), {1, 2, 3});
  expectNear(worldPosition(localSystem, localSystem.particles()[0]), {1, 2, 3});

  // The holder moves by 5 along x and also turns. The local particle sits at its emitter's origin,
  // so the turn does not shift it and only the move shows: x goes from 1 to 6.
  holder.setLocalPosition({6, 2, 3});
  holder.setLocalEulerAngles({0, 90, 0});
  run(2);
  expectNear(worldPosition(worldSystem, worldSystem.particles()[0]), {1, 2, 3});
  expectNear(worldPosition(localSystem, localSystem.particles()[0]), {6, 2, 3});
}

TEST_F(ParticleTest, WorldSpaceEmissionStartsAtTheEmitterAndFliesAlongItsTurn) {
  auto& emitter = world.createObject("Emitter");
  emitter.setLocalPosition({0, 5, 0});
  emitter.setLocalEulerAngles({0, 90, 0});  // local +z points along world +x
  auto& s = quiet(emitter);
  s.simulationSpace = eng::SimulationSpace::World;
  s.startSpeed = 2;
  s.emit(1);
  expectNear(s.particles()[0].position, {0, 5, 0});
  expectNear(s.particles()[0].velocity, {2, 0, 0});
  run(4);  // 0.5 s
  // Speed 2 for 0.5 s covers 1 unit, along world x because of the turn; the height stays at 5.
  expectNear(s.particles()[0].position, {1, 5, 0});
}

TEST_F(ParticleTest, EditedParticlesMoveOnFromTheirNewState) {
  auto& s = quiet();
  s.emit(3);
  // Sized to the system's particle limit, so there is room for as many particles as can be alive.
  std::vector<eng::Particle> buffer(static_cast<std::size_t>(s.maxParticles));
  std::size_t n = s.getParticles(buffer);
  ASSERT_EQ(n, 3u);
  buffer[0].position = {0, 2, 0};
  buffer[0].velocity = {1, 0, 0};
  // The span replaces the whole live set, so passing one element drops the other two particles.
  s.setParticles(std::span<const eng::Particle>(buffer.data(), 1));  // keep only the first
  run(4);
  ASSERT_EQ(s.particleCount(), 1u);
  // Four frames make 0.5 s, so velocity 1 along x moves the particle from 0 to 0.5.
  expectNear(s.particles()[0].position, {0.5f, 2, 0});

  // Here the live particle is changed directly, without a round trip through the buffer. Two
  // frames at -2 give -0.5 along z, and x stops at 0.5 because the old velocity is overwritten.
  s.particles()[0].velocity = {0, 0, -2};  // in place
  run(2);
  expectNear(s.particles()[0].position, {0.5f, 2, -0.5f});
}

TEST_F(ParticleTest, GravityPullsDownInWorldSpaceWhateverTheTurn) {
  auto& emitter = world.createObject("Emitter");
  emitter.setLocalEulerAngles({0, 0, 180});  // upside down
  auto& s = quiet(emitter);
  s.gravityModifier = 2;
  s.emit(1);
  run(8);
  // The stored velocity is relative to the turned emitter, so it is rotated into world space
  // before the comparison. Eight frames make one second, which leaves a speed of just modifier
  // times gravity.
  eng::Vec3 worldVelocity = emitter.rotation() * s.particles()[0].velocity;
  expectNear(worldVelocity, {0, -2 * eng::ParticleSystem::kGravity, 0});
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirGradientsOverLife) {
  auto& s = quiet();
  s.startLifetime = 1;
  s.startSize = 2;
  s.startColor = eng::Color(0.5f, 1, 1, 1);
  s.colorOverLifetime = {true, eng::Color::white(), eng::Color(1, 0, 0, 0)};
  s.sizeOverLifetime = {true, 1, 0};
  s.emit(1);
  EXPECT_EQ(s.particles()[0].size, 2);
  // Four frames are 0.5 s, half of the one second life. Size is 2 * 0.5 = 1, red 0.5 * 1, green 1
  // * 0.5 and alpha 1 * 0.5: the gradient multiplies the start value and does not replace it.
  run(4);
  const eng::Particle& p = s.particles()[0];
  EXPECT_NEAR(p.size, 1, 1e-5f);
  EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
}

TEST_F(ParticleTest, RandomStartValuesStayWithinTheirRanges) {
  auto& s = quiet();
  s.startLifetime = eng::MinMaxFloat(1, 2);
  s.startSize = eng::MinMaxFloat(0.5f, 0.75f);
  s.startColor = eng::MinMaxColor(eng::Color::black(), eng::Color::white());
  s.emit(200);
  bool varied = false;
  for (const eng::Particle& p : s.particles()) {
    EXPECT_GE(p.startLifetime, 1);
    EXPECT_LE(p.startLifetime, 2);
    EXPECT_GE(p.size, 0.5f);
    EXPECT_LE(p.size, 0.75f);
    // Black and white both have equal channels, so one shared blend factor keeps red and green
    // equal; a separate random draw per channel would not.
    EXPECT_EQ(p.color.r, p.color.g) << "a colour between two is one blend of both";
    // Guards against a constant that happens to lie in the range: at least one lifetime must
    // differ from the first.
    varied |= p.startLifetime != s.particles()[0].startLifetime;
  }
  EXPECT_TRUE(varied);
}

// One shape with two predicates: where a particle may start, and which way it may fly from there.
// They are plain function pointers, so the lambdas given for them must not capture anything.
struct ShapeCase {
  const char* name;
  eng::EmitterShape shape;
  bool (*startOk)(eng::Vec3 position);
  bool (*directionOk)(eng::Vec3 position, eng::Vec3 direction);
};

class EmitterShapes : public ParticleTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(EmitterShapes, StartPointsAndDirectionsMatchTheShape) {
  const ShapeCase& c = GetParam();
  auto& s = quiet();
  s.shape = c.shape;
  // With speed 1 the velocity has unit length and can be handed to directionOk as the direction.
  s.startSpeed = 1;
  s.emit(300);
  for (const eng::Particle& p : s.particles()) {
    EXPECT_NEAR(p.velocity.length(), 1, 1e-4f);
    EXPECT_TRUE(c.startOk(p.position)) << c.name;
    EXPECT_TRUE(c.directionOk(p.position, p.velocity)) << c.name;
  }
}

// Fills in the same dimensions for each type, so the limits in the cases below can be read from
// here: radius 2, a 30 degree angle, and a box whose half sizes are 1, 2 and 3.
eng::EmitterShape shapeOf(eng::ShapeType type) {
  eng::EmitterShape shape;
  shape.type = type;
  shape.radius = 2;
  shape.angle = 30;
  shape.boxSize = {2, 4, 6};
  return shape;
}

bool alongZ(eng::Vec3, eng::Vec3 d) { return std::abs(d.z - 1) < 1e-4f; }

// Starting points are random, so the cases check bounds, not exact values. The cone starts on a
// flat disc at z = 0, and its directions stay within 30 degrees of +z, so d.z is at least cos(30),
// about 0.866. The name of each case becomes part of the test name, so it must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Particles, EmitterShapes,
    ::testing::Values(
        ShapeCase{"point", shapeOf(eng::ShapeType::Point), [](eng::Vec3 p) { return p == eng::Vec3{}; },
                  alongZ},
        ShapeCase{"sphere", shapeOf(eng::ShapeType::Sphere),
                  [](eng::Vec3 p) { return p.length() <= 2.0001f; },
                  [](eng::Vec3 p, eng::Vec3 d) {
                    // A sphere's particles fly outwards from the centre. Very close to the centre
                    // that direction has no reliable value, so such points are let through;
                    // elsewhere a dot product above 0.999 allows under 3 degrees of error.
                    return p.length() < 1e-3f || eng::dot(p.normalized(), d) > 0.999f;
                  }},
        ShapeCase{"cone", shapeOf(eng::ShapeType::Cone),
                  [](eng::Vec3 p) { return p.z == 0 && p.length() <= 2.0001f; },
                  [](eng::Vec3, eng::Vec3 d) { return d.z >= std::cos(30 * eng::kDeg2Rad) - 1e-4f; }},
        ShapeCase{"box", shapeOf(eng::ShapeType::Box),
                  [](eng::Vec3 p) { return std::abs(p.x) <= 1 && std::abs(p.y) <= 2 && std::abs(p.z) <= 3; },
                  alongZ}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
