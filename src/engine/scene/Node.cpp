/*
 * Keeps a tree of nodes, in which a parent's list or the scene's list of roots owns each node, and
 * tells components what happens to it. Structure changes through Join and Leave; RefreshActivity
 * then works out which nodes are active in the hierarchy and wakes and runs their components.
 * Callbacks may reshape the tree at almost any point, so walks that make calls go over lists
 * collected beforehand. Destruction switches trees off, finishes and expires them, and hands them
 * to the SceneManager to free. Cloning builds the bare tree first and copies fields afterwards.
 */
#include "engine/scene/Node.h"

#include "engine/base/LiveCounts.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <unordered_map>

namespace Vasker::Engine
{
namespace
{
// `item` must be in the list, as the place found is used unchecked.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item)
{
    // From the back, where a list that is being emptied is cheapest to shorten.
    const auto place = std::ranges::find(list.rbegin(), list.rend(), &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    // A reverse iterator's base lies one element further on. For index 2, `place.base()` is index
    // 3, and the base of the next one is index 2 itself.
    list.erase(std::next(place).base());
    return extracted;
}

/// Callbacks may change any list of components, but what they destroy stays in memory until the frame ends.
std::pmr::vector<Component*> ComponentsOf(std::span<Node* const> nodes,
                                          std::pmr::memory_resource* memory = std::pmr::new_delete_resource())
{
    // Goes node by node, in order of attachment; Clone relies on this to pair two such lists by
    // index.
    std::pmr::vector<Component*> components{memory};
    for (const Node* node : nodes)
    {
        for (const auto& component : node->Components())
            components.push_back(component.get());
    }
    return components;
}

std::vector<Node*> NodesUnder(std::span<Node* const> roots)
{
    std::vector<Node*> nodes;
    for (Node* root : roots)
        root->ForEachNode(Inactive::Include, [&nodes](Node& node) { nodes.push_back(&node); });
    return nodes;
}
}

Node::Node(std::string name) : _name{std::move(name)}
{
    ++Live.Nodes;
}

Node::~Node()
{
    --Live.Nodes;
}

void Node::SetActive(bool isActive)
{
    // Only the node's own flag is compared. Under an inactive parent a change leaves the
    // hierarchy's activity as it was and wakes nothing, but the parent is still told.
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    RefreshActivity({{this}});
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Node::Destroy()
{
    if (!_isDying)
        SceneOrThrow().Manager().DestroyLater(this);
}

void Node::DestroyImmediate()
{
    if (!_isDying)
        DestroyTogether(SceneOrThrow().Manager(), {{this}});
}

void Node::DestroyTogether(SceneManager& scenes, std::span<Node* const> roots)
{
    // A dying root counts as inactive, so the refresh below switches off its whole tree while
    // everything is still in place. Reparent also ignores it from now on.
    for (Node* root : roots)
        root->_isDying = true;
    RefreshActivity(roots);

    // Until here a callback could still take something out of a tree, as a pool does with its view.
    const std::vector<Node*> nodes = NodesUnder(roots);
    // All are marked before the first Finish, so that no callback can move one of these nodes out
    // to another parent.
    for (Node* node : nodes)
        node->_isDying = true;
    for (Component* component : ComponentsOf(nodes))
    {
        component->_isDying = true;
        component->Finish();
    }
    // Comes after every collected component has finished, so that Finish still finds `_lifetime`
    // undisposed.
    for (Node* node : nodes)
    {
        node->_whileActive.Dispose();
        node->_lifetime.Dispose();
    }

    // Collected afresh, because the callbacks above may have added nodes, which must be marked and
    // expired too.
    for (Node* node : NodesUnder(roots))
    {
        node->_isDying = true;
        node->Expire();
        for (const auto& component : node->_components)
            component->Expire();
    }

    // Backwards suits Extract, which searches from the end: roots given in sibling order are then
    // found soonest.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
    {
        // Read first, because Leave clears `_parent`.
        Node* parent = (*root)->_parent;
        scenes.FreeLater((*root)->Leave());
        if (parent)
            parent->Notify(&Component::OnChildrenChanged);
    }
}

Node& Node::Root()
{
    return _parent ? _parent->Root() : *this;
}

bool Node::IsUnder(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

// Takes one step and leaves the rest to the node it reaches. "../Panel/Title" goes to the parent
// with "Panel/Title", then to the child "Panel" with "Title", where the step is the whole path and
// ends the search. A missing child, or ".." without a parent, gives null. Among children of the
// same name the first is taken.
Ref<Node> Node::Find(std::string_view path)
{
    const std::string_view step = path.substr(0, path.find('/'));
    Node* next = step == "." ? this : _parent;
    if (step != "." && step != "..")
    {
        const auto child = std::ranges::find(_children, step, &Node::Name);
        next = child != _children.end() ? child->get() : nullptr;
    }
    return next && step.size() < path.size() ? next->Find(path.substr(step.size() + 1)) : next;
}

// In a tree without a scene the child gets none either, and stays inactive in the hierarchy.
Ref<Node> Node::CreateChild(std::string name)
{
    const Ref<Node> child = &Join(std::make_unique<Node>(std::move(name)), _scene, this);
    child->OnJoined();
    return child;
}

// Null makes the node a root of the scene it is in. A parent in another scene takes it over there.
// Outside a scene either throws.
void Node::SetParent(Node* parent, Keep keep)
{
    if (parent != _parent)
        Reparent(parent ? parent->SceneOrThrow() : SceneOrThrow(), parent, keep);
}

void Node::MoveToScene(Scene& scene)
{
    Reparent(scene, nullptr, Keep::WorldPlacement);
}

int Node::SiblingIndex() const
{
    const Nodes& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!IsAlive())
        return;
    Nodes& siblings = Siblings();
    std::unique_ptr<Node> self = Extract(siblings, *this);
    // The index counts the siblings without this node. Of four siblings three are left here, so 4,
    // which SetAsLastSibling passes, becomes 3, the end; -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    NoteRevision();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// The clone has neither parent nor scene, so it stays inactive until it is joined to one.
std::unique_ptr<Node> Node::Clone()
{
    std::vector<std::pair<Object*, Object*>> pairs;
    std::unique_ptr<Node> clone = CloneBare(pairs);

    const std::unordered_map<const Object*, Object*> copies{pairs.begin(), pairs.end()};
    // A reference to something inside the cloned tree is led to its counterpart in the copy.
    // Assets, nodes elsewhere and null aren't in the map and stay as they are.
    const Remap remap = [&copies](const Ref<Object>& object) -> Ref<Object> {
        const auto copy = copies.find(object.Get());
        return copy != copies.end() ? copy->second : object;
    };

    // Both trees have the same shape and order, so equal indexes belong together. Fields are
    // copied only now, since a reference may point to a node that comes later in the tree.
    const auto sources = ComponentsOf(NodesUnder({{this}}));
    const auto targets = ComponentsOf(NodesUnder({{clone.get()}}));
    for (std::size_t index = 0; index < sources.size(); ++index)
        sources[index]->Fields().CopyTo(targets[index]->Fields(), remap);
    // In a loop of its own, so that each component is told when the whole tree has its values.
    for (Component* component : targets)
        component->NotifyFieldsChanged();
    return clone;
}

std::unique_ptr<Node> Node::CloneBare(std::vector<std::pair<Object*, Object*>>& copies) const
{
    auto clone = std::make_unique<Node>(_name);
    copies.emplace_back(const_cast<Node*>(this), clone.get());
    clone->_tag = _tag;
    clone->_isActive = _isActive;
    clone->_localPosition = _localPosition;
    clone->_localScale = _localScale;
    clone->_localRotation = _localRotation;

    for (const auto& component : _components)
    {
        const Component& source = *component;
        // `typeid` of a reference gives the component's actual class. Attach is used without
        // Complete, because added required components would upset the pairing by index in Clone.
        std::unique_ptr<Component> copy{static_cast<Component*>(TypeRegistry::Create(typeid(source)).release())};
        copies.emplace_back(component.get(), &clone->Attach(std::move(copy)));
    }
    for (const auto& child : _children)
    {
        // Linked by hand, as Join would look for the siblings of a node that has no scene.
        clone->_children.push_back(child->CloneBare(copies));
        clone->_children.back()->_parent = clone.get();
    }
    return clone;
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    component->_node = this;
    if (auto* rectangle = dynamic_cast<RectTransform*>(component.get()))
    {
        // Thrown before the list is touched, so the node keeps its components and the rejected one
        // is freed.
        if (_rectangle)
            throw std::logic_error{fmt::format("\"{}\" already has a RectTransform", _name)};
        _rectangle = rectangle;
        rectangle->FollowLocalPosition();
    }
    NoteRevision();
    return *_components.emplace_back(std::move(component));
}

void Node::AddRequiredComponents()
{
    // Goes over a copy, because each call may add to `_components`.
    for (Component* component : ComponentsOf({{this}}))
        component->AddRequiredComponents();
}

// What the component requires is added first, so it is there when the component wakes.
void Node::Complete(Component& component)
{
    component.AddRequiredComponents();
    component.WakeIfDue();
    component.RunIfDue();
}

std::unique_ptr<Component> Node::Remove(Component& component)
{
    // `_rectangle` doesn't own its target and would dangle once the component is freed.
    if (&component == _rectangle)
        _rectangle = nullptr;
    NoteRevision();
    return Extract(_components, component);
}

void Node::Notify(void (Component::*callback)())
{
    // By index, because a callback may add or remove components.
    for (std::size_t index = 0; index < _components.size(); ++index)
    {
        // The reference is to the component, not to its slot, so it holds even if the callback
        // makes the list grow.
        if (Component& component = *_components[index]; component.IsRunning())
            LogFailureOf([&] { (component.*callback)(); });
    }
}

void Node::NoteRevision() const
{
    if (_scene)
        ++_scene->Manager()._revision;
}

void Node::NoteActivity() const
{
    if (_scene)
        ++_scene->Manager()._activityRevision;
}

Scene& Node::SceneOrThrow() const
{
    if (!_scene)
        throw std::logic_error{fmt::format("\"{}\" is not in a scene; instantiate its template first", _name)};
    return *_scene;
}

// The list that owns this node. It follows from `_parent` and `_scene`, so both must be right
// before the call; a root without a scene throws.
Node::Nodes& Node::Siblings() const
{
    return _parent ? _parent->_children : SceneOrThrow()._roots;
}

// `_scene` stays set, so that NoteRevision still reaches the manager; Join sets the new one.
std::unique_ptr<Node> Node::Leave()
{
    std::unique_ptr<Node> self = Extract(Siblings(), *this);
    _parent = nullptr;
    NoteRevision();
    return self;
}

// Runs no component's activity callbacks itself: the caller follows with OnJoined, once the node
// is placed. `scene` may be null only if there is a parent, because Siblings needs one of them.
Node& Node::Join(std::unique_ptr<Node> node, Scene* scene, Node* parent)
{
    Node& joined = *node;
    joined._parent = parent;
    joined.ForEachNode(Inactive::Include, [scene](Node& member) { member._scene = scene; });
    joined.Siblings().push_back(std::move(node));
    joined.NoteRevision();
    if (joined._rectangle)
        joined._rectangle->Refresh();
    joined.OnPlaceChanged();
    return joined;
}

void Node::Reparent(Scene& scene, Node* parent, Keep keep)
{
    // What is being destroyed goes where it stands.
    if (_isDying)
        return;
    if (parent && parent->IsUnder(*this))
        throw std::logic_error{fmt::format("\"{}\" can't become its own descendant", _name)};

    // World values depend on the parent, so they are read before the node leaves it.
    const Vector3 position = Position();
    const Vector3 scale = WorldScale();
    const float rotation = Rotation();
    const Vector2 size = _rectangle ? _rectangle->Size() : Vector2{};

    Node* oldParent = _parent;
    Join(Leave(), &scene, parent);
    if (keep == Keep::WorldPlacement)
    {
        // Local scale is world scale divided by the new parent's: 2 under a parent of 4 becomes
        // 0.5.
        const Vector3 outer = parent ? parent->WorldScale() : Vector3{1};
        SetLocalScale({DivideOrZero(scale.x, outer.x), DivideOrZero(scale.y, outer.y), DivideOrZero(scale.z, outer.z)});
        SetRotation(rotation);
        if (_rectangle)
            _rectangle->SetSize(size);
        // Set last, so that no effect of the scale, rotation or size on the position remains.
        SetPosition(position);
    }

    if (oldParent)
        oldParent->Notify(&Component::OnChildrenChanged);
    // Activity isn't refreshed between Leave and here, so a node that moves from one active parent
    // to another is never switched off.
    OnJoined();
    // Descendants are told as well, although their own parent is the same.
    for (Node* node : NodesUnder({{this}}))
        node->Notify(&Component::OnParentChanged);
}

void Node::OnJoined()
{
    // The parent is told afterwards, when the child's activity is already settled.
    RefreshActivity({{this}});
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Node::RefreshActivity(std::span<Node* const> roots)
{
    // Animators switch small things on and off all the time, and for those the stack will do.
    std::array<std::byte, 1024> room;
    // What outgrows the 1024 bytes comes from the heap. The vectors below must go before `memory`,
    // and that before `room`, hence the order of declaration.
    std::pmr::monotonic_buffer_resource memory{room.data(), room.size()};
    std::pmr::vector<Node*> changed{&memory};
    for (Node* root : roots)
        root->CollectActivityChanges(changed);

    // All flags are set before the first callback, and all components wake before the first runs,
    // so one that runs finds the others awake. The same calls serve switching on and off.
    const auto components = ComponentsOf(changed, &memory);
    for (Component* component : components)
        component->WakeIfDue();
    for (Component* component : components)
        component->RunIfDue();
    for (Node* node : changed)
    {
        // Asks the flag again, because a callback may have switched the node back on.
        if (!node->_isActiveInHierarchy)
            node->_whileActive.Clear();
    }
}

void Node::CollectActivityChanges(std::pmr::vector<Node*>& changed)
{
    // Reads the parent's result, so parents are settled before their children. Without a parent,
    // being in a scene decides. If nothing changes here the subtree is skipped, since its activity
    // hangs on this node's.
    const bool isActive = _isActive && !_isDying && (_parent ? _parent->_isActiveInHierarchy : _scene != nullptr);
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;

    changed.push_back(this);
    for (const auto& child : _children)
        child->CollectActivityChanges(changed);
}
}
