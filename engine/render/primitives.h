// Builders for the basic shapes scenes are made of. Every shape is centred on
// the origin, upright along +y, with smooth normals on curved surfaces and
// flat ones on flat faces. Segment counts below 3 are raised to 3.
#pragma once
#include "engine/render/mesh.h"

namespace eng {

MeshPtr makeBox(Vec3 size = Vec3::one());
// A flat rectangle in the xz plane facing +y, split into a grid of subdivisions².
MeshPtr makePlane(float width = 10, float depth = 10, int subdivisions = 1);
MeshPtr makeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// A cone from bottomRadius at y = -height / 2 to topRadius at +height / 2; a
// top radius of 0 gives a pointed cone. Caps close each end with a radius.
MeshPtr makeCone(float bottomRadius = 0.5f, float topRadius = 0, float height = 1, int segments = 24);
MeshPtr makeCylinder(float radius = 0.5f, float height = 2, int segments = 24);
// A cylinder with hemispherical ends; height is the whole length, at least 2 x radius.
MeshPtr makeCapsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);
// A triangular prism: a box whose top face slopes from the -x top edge down
// to the +x bottom edge (a blade's edge seen end-on).
MeshPtr makeWedge(Vec3 size = Vec3::one());
// A ring about the y axis: radius to the tube's centre, tube its thickness.
MeshPtr makeTorus(float radius = 0.5f, float tube = 0.15f, int segments = 32, int sides = 12);

}  // namespace eng
