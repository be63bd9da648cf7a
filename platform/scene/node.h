// A place in the scene tree. An object is one, and each of its components is the same one: `_cup->SetLocalY(2)` moves
// the cup's object, and a function that takes a Ref<Node> takes either.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/owner.h"
#include "platform/core/ref.h"

namespace platform {

class Component;
class Object;

// Whether a search by type also looks into inactive objects.
enum class Search { ActiveOnly, All };

// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

namespace detail {

using Matcher = bool (*)(const Component&);

template <class T>
bool Is(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

template <class T>
std::unique_ptr<Component> Make() {
  return std::make_unique<T>();
}

// All that the scene needs to know of a component class.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*make)();
};

// A class whose name others have too gives scene files another, as `static constexpr auto kNameInScenes = "..."`.
template <class T>
constexpr std::string_view NameInScenes() {
  if constexpr (requires { T::kNameInScenes; }) return T::kNameInScenes;
  return TypeName<T>();
}

template <class T>
inline constexpr ComponentType kComponentType{NameInScenes<T>(), &Make<T>};

}  // namespace detail

class Node : public Owner {
 public:
  Object& GetObject() const { return *_object; }

  const std::string& Name() const;
  void SetName(std::string name);
  std::string Path() const;  // from the top of the scene: "Scene/Stage_1/Hand"

  // Creation and enable hooks run inside the call that activates.
  void SetActive(bool active);
  bool IsActiveSelf() const;
  bool IsActive() const;  // it and all its parents

  // Destroys the object with all its components and children, at the end of the frame. Twice is harmless.
  void Destroy();
  bool IsDoomed() const;    // it or a parent will be destroyed at the end of this frame
  void KeepAcrossScenes();  // for an object at the top of the scene

  // --- Tree ---

  Ref<Object> Parent() const;  // empty at the top of the scene
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);
  bool IsUnder(const Node& ancestor) const;  // true for itself too
  int ChildCount() const;
  Ref<Object> Child(int index) const;         // empty when out of range
  std::vector<Ref<Object>> Children() const;  // a snapshot
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  Ref<Object> AddChild(std::string name);

  // By path ("Hand/Cup", "..", "/Canvas" from the top), inactive objects too. Find reports what is missing; TryFind is
  // for what may be absent.
  Ref<Object> Find(std::string_view path) const;
  Ref<Object> TryFind(std::string_view path) const;

  template <class T>
  Ref<T> Find(std::string_view path) const {
    return static_cast<T*>(FindComponent(path, &detail::Is<T>, TypeName<T>()));
  }

  // --- Components. A search that finds none gives an empty handle and says nothing. ---

  // On an active object the creation and enable hooks run inside the call.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&AddComponent(detail::kComponentType<T>));
  }

  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FirstComponent(&detail::Is<T>));
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Typed<T>(OwnComponents(&detail::Is<T>));
  }

  // Depth first, beginning with the object itself, which is searched even when it is inactive.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    const auto found = ComponentsBelow(&detail::Is<T>, search, 1);
    return found.empty() ? nullptr : static_cast<T*>(found[0]);
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    return Typed<T>(ComponentsBelow(&detail::Is<T>, search, static_cast<size_t>(-1)));
  }

  // The nearest one, beginning with the object itself.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(ComponentAbove(&detail::Is<T>));
  }

  // --- Pose, in the parent's space ---

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x);
  void SetLocalY(float y);

  Vec2 Scale() const;  // a negative one mirrors, children and colliders too
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetScaleX(float x) { SetScale({x, Scale().y}); }
  void SetScaleY(float y) { SetScale({Scale().x, y}); }

  float Rotation() const;  // degrees about z, as set: not wrapped
  void SetRotation(float degrees);

  float Turn() const;  // degrees about y: 180 mirrors, 90 shows the object edge on
  void SetTurn(float degrees);

  // --- Pose, in the world ---

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetX(float x);
  void SetY(float y);
  void MoveBy(Vec3 offset) { SetPosition(Position() + offset); }

  Vec2 WorldScale() const;  // the product of the scales above it, with their signs
  float WorldRotation() const;
  void SetWorldRotation(float degrees);

  const Affine& WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class Component;
  friend class Object;

  Node() = default;

  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
    std::vector<Ref<T>> typed;
    typed.reserve(components.size());
    for (Component* component : components) typed.emplace_back(static_cast<T*>(component));
    return typed;
  }

  Component& AddComponent(const detail::ComponentType& type);
  Component* FirstComponent(detail::Matcher matches) const;
  Component* FindComponent(std::string_view path, detail::Matcher matches, std::string_view typeName) const;
  Component* ComponentAbove(detail::Matcher matches) const;
  std::vector<Component*> OwnComponents(detail::Matcher matches) const;
  std::vector<Component*> ComponentsBelow(detail::Matcher matches, Search search, size_t limit) const;

  Object* _object = nullptr;
};

}  // namespace platform
