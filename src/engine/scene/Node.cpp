/*
 * Keeps the tree of nodes: ownership, order among siblings, activity and the calls to components.
 * A node owns its children and components, and a raw parent pointer leads back up. The tree is
 * changed first and components are told afterwards, through SyncState for waking and sleeping and
 * through Notify for the rest. Destroy only queues the node with the world.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/scene/World.h"

namespace engine {

Node::~Node() = default;

// The root's name is left out of the paths below it: a Title in a Card under the root gives
// "Card/Title", while the root itself gives its own name.
std::string Node::Path() const {
  return parent && parent->parent ? parent->Path() + '/' + name : name;
}

void Node::Destroy() {
  World::Get().doomedNodes.emplace_back(this);
}

Node& Node::AddChild(std::string childName) {
  return AddChild(std::move(childName), [](Node&) {});
}

Node& Node::AddChild(std::string childName, const Builder& build) {
  Node& child = Adopt(std::unique_ptr<Node>{new Node(std::move(childName))});
  // New nodes are active by default. Starting from false keeps what the builder adds asleep and
  // lets RefreshActivity see a change afterwards. Until then underConstruction stops a
  // SetActive(true) inside the builder from waking it early.
  child.activeInHierarchy = false;
  child.underConstruction = true;
  build(child);
  child.underConstruction = false;
  child.RefreshActivity();
  Notify(&Component::OnChildrenChanged);
  return child;
}

void Node::SetParent(Node& newParent, KeepPose keep) {
  if (&newParent == parent) return;
  if (!parent || newParent.IsWithin(*this))
    throw std::logic_error("Cannot move " + Path() + " under " + newParent.Path());

  // A copy, since the reference leads to the cached pose, which is worked out anew under the new
  // parent.
  const Affine world = LocalToWorld();
  Node& oldParent = *parent;
  newParent.Adopt(Detach());
  RefreshRect();

  // Under a flattened parent no numbers give the old pose, so the node keeps those it has.
  if (keep == KeepPose::World && std::isnormal(newParent.LocalToWorld().Determinant())) {
    // Takes the old parent's space to the new one's. Going from a parent of scale 1 to one of
    // scale 2 gives a change of 0.5, so the local scale is halved and the world scale stays.
    const Affine change = newParent.LocalToWorld().Inverse() * oldParent.LocalToWorld();
    SetPosition(world.origin).SetLocalScale(scale * change.Scale()).SetLocalRotation(eulerAngles.z + change.Rotation());
  }

  RefreshActivity();
  oldParent.Notify(&Component::OnChildrenChanged);
  newParent.Notify(&Component::OnChildrenChanged);
  Notify(&Component::OnParentChanged);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A match that lacks the rest of the path does not end the search: with two children named
    // Card, the second is tried for "Card/Title" when the first has no Title.
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + Clamp(index, 0, parent->ChildCount() - 1);
  if (from == to) return;

  // The nodes in between move over by one: A B C D with A sent to index 2 becomes B C A D, and
  // with D sent to 1 becomes A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetActive(bool value) {
  if (std::exchange(activeSelf, value) == value) return;
  RefreshActivity();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Node::NotifyContentChanged() {
  Notify(&Component::OnContentChanged);
  if (parent) parent->Notify(&Component::OnContentChanged);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Ownership is taken before the erase, which would otherwise destroy the node.
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

void Node::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components.emplace_back(std::move(owned));
  component.node = this;
  component.OnAdded();
  component.SyncState();
}

void Node::Remove(Component& component) {
  component.Retire();
  component.EndLife();
  // Looked up after Retire, because OnDisable and OnDestroy may add components and move the list's
  // storage.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> removed = std::move(*place);
  components.erase(place);
}

std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> found;
  CollectComponents(found);
  return found;
}

void Node::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found);
}

void Node::Notify(void (Component::*callback)()) {
  // By index: a callback may add components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    // Asked just before each call, so a component that an earlier callback disabled is passed
    // over.
    if (component.runningIndex >= 0) Guarded([&] { (component.*callback)(); });
  }
}

// Every flag is set before the first callback runs, so a callback sees the hierarchy as it will be.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->SyncState();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf && !underConstruction && (!parent || parent->activeInHierarchy);
  // A child depends only on its own flags and this one, so where nothing changes here, nothing
  // below needs a visit.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::EndLives() {
  EndLife();
  for (const auto& component : components) component->EndLife();
  for (const auto& child : children) child->EndLives();
}

}  // namespace engine
