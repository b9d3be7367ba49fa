// Box colliders on nodes, the camera's ray cast into them, and the 2D point query over them.
//
// A `BoxCollider` is a box centred on its node (plus `center`), `size` world units at scale 1,
// scaled by the node's world scale and turned with its world rotation about z. Only colliders that
// are enabled on nodes active in the hierarchy take part.
//
// Order is deterministic: a ray reports the nearest box; at equal distance, and for the point query,
// the collider later in tree order (parents before children, children in order) comes first, as it
// is the one drawn on top.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mavrel::engine {

class Scene;
class Node;
class Camera;

class BoxCollider : public Component {
 public:
  Vec3 size{1, 1, 1};  // world units at scale 1
  Vec3 center{};       // offset from the node, in its local units
};

struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Node* node = nullptr;    // the collider's node
  Vec3 point{};            // world point where the ray enters the box (the origin when it starts inside)
  float distance = 0;      // along the ray, in world units
};

class Physics {
 public:
  // The orthographic camera's ray through a screen pixel: it starts at the camera's depth at the
  // pixel's world point and looks towards +z, so colliders must lie at or beyond the camera's z.
  static Ray ScreenPointToRay(const Camera& camera, Vec2 screen, int screenWidth, int screenHeight);
  // The nearest collider the ray enters within `maxDistance`; a box the ray starts in is hit at once.
  static bool Raycast(Scene& scene, const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity());
  // The main camera's ray through a screen pixel, with the scene's sampled screen size; false
  // without a main camera.
  static bool RaycastFromCamera(Scene& scene, Vec2 screen, RaycastHit& hit);
  // The topmost collider whose box covers the world point (x, y), edges included; null if none.
  static BoxCollider* OverlapPoint(Scene& scene, Vec2 worldPoint);
  // Every collider under the point, topmost first, appended to `out`; returns how many were added.
  static size_t OverlapPointAll(Scene& scene, Vec2 worldPoint, std::vector<BoxCollider*>& out);
};

}  // namespace mavrel::engine
