// Fixed pools of scene nodes or images, filled once; "creating" one activates a free copy.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/UiImage.h"

namespace mavrel::util {

// How a pool makes, activates, deactivates, recognises as free and destroys its copies.
template <class T>
class ObjectCreator {
 public:
  virtual ~ObjectCreator() = default;
  virtual T* Clone(T& clonable) = 0;
  virtual T* OnRelease(T* obj) = 0;
  virtual T* OnGet(T* obj) = 0;
  virtual bool IsFree(T* obj) = 0;
  virtual void Destroy(T* obj) = 0;
};

// Copies of a template node, made under `parent`; a copy is free while it is not active in the scene.
class NodeCreator : public ObjectCreator<engine::Node> {
 public:
  explicit NodeCreator(engine::Node& parent) : parent_(&parent) {}
  engine::Node* Clone(engine::Node& clonable) override { return &clonable.Clone(*parent_); }
  engine::Node* OnRelease(engine::Node* obj) override {
    obj->SetActive(false);
    return obj;
  }
  engine::Node* OnGet(engine::Node* obj) override {
    obj->SetActive(true);
    return obj;
  }
  bool IsFree(engine::Node* obj) override { return !obj->ActiveInHierarchy(); }
  void Destroy(engine::Node* obj) override { obj->Destroy(); }
  void DestroyImmediate(engine::Node* obj) { obj->scene().DestroyImmediate(*obj); }

 private:
  engine::Node* parent_;
};

// Copies of a template image (with its node); free while its node is not active in the scene.
class ImageCreator : public ObjectCreator<engine::UiImage> {
 public:
  explicit ImageCreator(engine::Node& parent) : parent_(&parent) {}
  engine::UiImage* Clone(engine::UiImage& clonable) override {
    engine::Node& copy = clonable.node().Clone(*parent_);
    auto* image = copy.GetComponent<engine::UiImage>();
    if (image) {
      image->sprite = clonable.sprite;
      image->color = clonable.color;
      image->size = clonable.size;
    }
    return image;
  }
  engine::UiImage* OnRelease(engine::UiImage* obj) override {
    obj->node().SetActive(false);
    return obj;
  }
  engine::UiImage* OnGet(engine::UiImage* obj) override {
    obj->node().SetActive(true);
    return obj;
  }
  bool IsFree(engine::UiImage* obj) override { return !obj->node().ActiveInHierarchy(); }
  void Destroy(engine::UiImage* obj) override { obj->node().Destroy(); }
  void DestroyImmediate(engine::UiImage* obj) { obj->node().scene().DestroyImmediate(obj->node()); }

 private:
  engine::Node* parent_;
};

class GenericPoolBase {
 public:
  virtual ~GenericPoolBase() = default;
  virtual void Init(int count) = 0;
  virtual void Clean() = 0;
};

template <class T>
class GenericPool : public GenericPoolBase {
 public:
  GenericPool(std::shared_ptr<ObjectCreator<T>> creator, T* ancestor) : creator_(std::move(creator)), ancestor_(ancestor) {}

  // Makes `count` inactive copies of the template.
  void Init(int count) override {
    pool_.reserve(pool_.size() + static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i)
      if (T* copy = creator_->Clone(*ancestor_)) pool_.push_back(creator_->OnRelease(copy));
  }
  // The first free copy in creation order, activated; empty (with a warning) when none is free.
  T* Get() {
    for (T* x : pool_)
      if (creator_->IsFree(x)) return creator_->OnGet(x);
    engine::Log::Warning("NO FREE OBJECTS. SUCKS TO BE YOU");
    return nullptr;
  }
  // Deactivates a copy of this pool; anything else is left alone with a warning.
  void Release(T* obj) {
    if (std::find(pool_.begin(), pool_.end(), obj) == pool_.end()) {
      engine::Log::Warning("Trying to Release object that is not pooled");
      return;
    }
    creator_->OnRelease(obj);
  }
  void Clean() override {
    for (T* x : pool_) creator_->Destroy(x);
    pool_.clear();
  }
  const std::vector<T*>& Pool() const { return pool_; }
  ObjectCreator<T>& Creator() { return *creator_; }

 private:
  std::shared_ptr<ObjectCreator<T>> creator_;
  T* ancestor_;
  std::vector<T*> pool_;
};

}  // namespace mavrel::util
