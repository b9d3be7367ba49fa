// Scene nodes: a name, a tag, an active flag, a transform, children and components.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameHooks.h"
#include "engine/Math.h"

namespace mavrel::engine {

class Node;
struct Prefab;
Node& Instantiate(std::shared_ptr<const Prefab> prefab, Node& parent);

// A recipe for a node subtree; `Instantiate` builds a copy under a parent.
struct Prefab {
  std::string name;
  std::function<void(Node&)> build;
};

// Position, rotation and scale of a node relative to its parent, and their world values.
// Rotation is about the z axis in degrees; world values compose parent scale, rotation and position.
class Transform {
 public:
  Vec3 localPosition{};
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;

  Vec3 Position() const;            // world position
  void SetPosition(Vec3 world);     // moves the node so its world position is `world`
  Vec3 LossyScale() const;          // world scale (product of the chain's scales)
  float Rotation() const;           // world rotation in degrees
  Vec3 TransformPoint(Vec3 local) const;        // local point to world
  Vec3 InverseTransformPoint(Vec3 world) const; // world point to local

 private:
  friend class Node;
  Node* node_ = nullptr;
};

class Node {
 public:
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Own flag, and whether this node and every ancestor are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Changes the own flag; components of nodes whose hierarchy activity changes are told at once.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Node* Parent() const { return parent_; }
  // Whether the node can be drawn at all: active in the hierarchy, and no component on it or above
  // it hides its subtree (a switched-off canvas).
  bool Drawable() const;
  // Moves this node under `parent` (at the end of its children). Keeps the local values, or the
  // world position when `keepWorldPosition` is set. A node cannot become its own descendant.
  void SetParent(Node& parent, bool keepWorldPosition = false);
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  // A new, active, empty child at the end of the children.
  Node& AddChild(std::string name);
  // The direct child with that name; a path "a/b/c" walks down one name per level.
  Node* Find(std::string_view path) const;
  // The first node of that name anywhere below this one (depth-first).
  Node* FindDeep(std::string_view name) const;
  // True when `ancestor` is this node or above it.
  bool IsDescendantOf(const Node& ancestor) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    owned->frameHooks_ = FrameHooksOf<T>();
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren(out);
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

  // Destroys this node and its subtree at the end of the frame.
  void Destroy();
  bool DestroyPending() const { return destroyPending_; }

  // A copy made from the same prefab (nodes not made from a prefab copy only their name).
  Node& Clone(Node& parent) const;
  const std::shared_ptr<const Prefab>& SourcePrefab() const { return prefab_; }

  Scene& scene() const { return *scene_; }

 private:
  friend class Scene;
  friend class Transform;
  friend Node& Instantiate(std::shared_ptr<const Prefab> prefab, Node& parent);
  Node(Scene& scene, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void PropagateActivation(bool nowActive);
  // Something that decides whether nodes are active changed: every kept answer is out of date.
  void TreeChanged();
  void TellDestroyed();

  Scene* scene_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool constructing_ = false;
  mutable bool activeCached_ = false;      // ActiveInHierarchy as of activeGeneration_
  mutable uint64_t activeGeneration_ = 0;  // the scene's tree generation it was worked out in
  bool destroyPending_ = false;
  Node* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Prefab> prefab_;
};

// Builds the prefab's subtree as a new child of `parent`; its components are created once the
// whole subtree is built, so each can find the others in OnCreate.
Node& Instantiate(std::shared_ptr<const Prefab> prefab, Node& parent);

}  // namespace mavrel::engine
