#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

// Whether a node that changes parent stays where it is on screen, or keeps its own numbers.
enum class KeepPose { World, Local };

// One object of the scene: a rectangle with a pose, its components and its children, which it owns. Later
// siblings are drawn over earlier ones.
//
// The rectangle hangs from two anchors, given as shares of the parent's rectangle. Its size is the span between
// them plus SizeDelta, and its pivot, the origin of the node's own space, lies AnchoredPosition from the matching
// point of that span. A new node is 100 x 100 and centred on its parent.
class Node : public Trackable {
public:
  using Builder = std::function<void(Node&)>;

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // The names from the top of the scene down to this node, joined by "/".
  std::string Path() const;

  // Removes the node and all below it before the frame is drawn. Until then it lives on as before.
  void Destroy();

  // ---- Hierarchy

  // Components added to the new child wake at once if this node is active.
  Node& AddChild(std::string childName);
  // Lets `build` fill the child before anything in it wakes. If `build` hides the child it stays asleep.
  Node& AddChild(std::string childName, const Builder& build);

  // Null only for the roots (see Scenes.h).
  Node* Parent() const { return parent; }
  // The node becomes the last child. A parent that lies within this node is refused with an exception.
  void SetParent(Node& newParent, KeepPose keep = KeepPose::World);
  // True for the node itself as well.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A copy, so the loop over it may change the hierarchy.
  std::vector<Node*> Children() const;
  // By a path of names such as "Card/Title"; null when there is none.
  Node* Find(std::string_view path) const;

  int SiblingIndex() const;
  // The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  // Components wake, are enabled or are disabled before this returns, parents first.
  void SetActive(bool value);

  // ---- Components

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>{component});
    return *component;
  }

  // The first component that is a T, which may be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // The searches below start at this node and include inactive ones.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child)
      found = (*child)->GetInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Tells the components here and on the parent that what this node shows wants another size.
  void NotifyContentChanged();

  // ---- Rectangle

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  Vec2 SizeDelta() const { return sizeDelta; }
  // Each of these leaves the others as they are, so new anchors or a new pivot move the rectangle.
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetAnchors(Vec2 both) { return SetAnchors(both, both); }
  Node& SetPivot(Vec2 value);
  Node& SetAnchoredPosition(Vec2 value);
  Node& SetSizeDelta(Vec2 value);

  // From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  Node& SetOffsetMin(Vec2 value) { return SetOffsets(value, OffsetMax()); }
  Node& SetOffsetMax(Vec2 value) { return SetOffsets(OffsetMin(), value); }

  Vec2 Size() const { return size; }
  // Whatever the anchors are.
  Node& SetSize(Vec2 value) { return SetSizeDelta(value - AnchorSpan()); }
  Node& SetWidth(float value) { return SetSizeDelta({value - AnchorSpan().x, sizeDelta.y}); }
  Node& SetHeight(float value) { return SetSizeDelta({sizeDelta.x, value - AnchorSpan().y}); }

  // Fills the parent but for `margins`.
  Node& Stretch(const Insets& margins = {});
  // A fixed size, with both anchors and the pivot at `anchor`: Place({0, 1}, {32, -32}, ...) is a top-left corner.
  Node& Place(Vec2 anchor, Vec2 offset, Vec2 fixedSize);

  // In the node's own space.
  Rect LocalRect() const { return Rect::FromMinSize(-pivot * size, size); }
  // The upright box around the rectangle, in world units.
  Rect WorldRect() const { return LocalToWorld().MapBounds(LocalRect()); }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const { return LocalToWorld().MapCorners(LocalRect()); }
  bool ContainsWorldPoint(Vec2 point, const Insets& padding = {}) const;

  // ---- Pose

  // The pivot, in the parent's space.
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
  Node& SetLocalPosition(Vec2 value) { return SetAnchoredPosition(value - AnchorPoint()); }
  // The pivot, in world units.
  Vec2 Position() const { return LocalToWorld().origin; }
  Node& SetPosition(Vec2 value) { return SetLocalPosition(parent ? parent->ToLocal(value) : value); }

  Vec2 LocalScale() const { return scale; }
  Node& SetLocalScale(Vec2 value);
  Node& SetLocalScale(float uniform) { return SetLocalScale({uniform, uniform}); }
  Vec2 WorldScale() const { return LocalToWorld().Scale(); }

  // Degrees. z turns anticlockwise on screen; x and y tilt.
  Vec3 LocalEulerAngles() const { return eulerAngles; }
  Node& SetLocalEulerAngles(Vec3 value);
  float LocalRotation() const { return eulerAngles.z; }
  Node& SetLocalRotation(float degrees) { return SetLocalEulerAngles({eulerAngles.x, eulerAngles.y, degrees}); }

  const Affine& LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().MapPoint(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().MapPoint(worldPoint); }

private:
  friend class World;

  explicit Node(std::string name) : name(std::move(name)) {}

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  std::vector<Component*> ComponentsBelow() const;
  void CollectComponents(std::vector<Component*>& found) const;
  void Notify(void (Component::*callback)());
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void EndLives();

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void RefreshRect();
  void InvalidatePose();

  std::string name;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool underConstruction = false;

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f};
  Vec2 size = sizeDelta;
  Vec2 scale{1.0f};
  Vec3 eulerAngles;

  // Whenever a node's is stale, so are those of all below it.
  mutable Affine localToWorld;
  mutable bool poseIsStale = true;
};

}  // namespace engine
