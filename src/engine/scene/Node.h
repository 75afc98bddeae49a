#pragma once

#include "engine/base/ChangeJournal.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
class RectTransform;
class Scene;
class SceneManager;

/// What a node keeps when it gets another parent.
enum class Keep
{
    WorldPlacement,
    LocalPlacement
};

/// Whether a search looks into nodes that are switched off.
enum class Inactive
{
    Skip,
    Include
};

/// An object of a scene or a template: a name, a place, components and children. Its parent owns it.
///
/// Positions and scales have three components, but only x, y and the turn about z are drawn. y points up.
class Node final : public Object
{
public:
    /// A node outside any scene, where nothing wakes. Scene::CreateNode and CreateChild make live ones.
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// Its own switch.
    bool IsActive() const { return _isActive; }

    /// Switched on, like everything above it, and in a scene.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Ends when the node is destroyed.
    CompositeDisposable& Lifetime() { return _lifetime; }

    /// Cleared each time the node stops being active in the hierarchy.
    CompositeDisposable& WhileActive() { return _whileActive; }

    /// Destroys the node and everything under it at the end of the frame.
    void Destroy();

    /// The same at once. Its memory stays until the frame ends, so code of its own may call this.
    void DestroyImmediate();

    // Hierarchy

    /// Null in a template.
    Scene* OwningScene() const { return _scene; }

    /// Null for a root.
    Node* Parent() const { return _parent; }
    Node& Root();

    /// Good until the hierarchy changes.
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }

    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;

    /// Follows names with "/" between them; ".." is the parent and "." the node itself. Empty when there is none.
    Ref<Node> Find(std::string_view path);

    Ref<Node> CreateChild(std::string name);

    /// Makes a live node the last child of `parent`, or with null the last root of its scene.
    void SetParent(Node* parent, Keep keep = Keep::WorldPlacement);

    /// Makes a live node the last root of `scene`.
    void MoveToScene(Scene& scene);

    int SiblingIndex() const;

    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Calls `visit` for this node and all under it, parents first. It must leave the hierarchy as it is.
    template <class Visit>
    void ForEachNode(Inactive inactive, Visit&& visit)
    {
        visit(*this);
        for (const auto& child : _children)
        {
            if (child->_isActive || inactive == Inactive::Include)
                child->ForEachNode(inactive, visit);
        }
    }

    // Place. A setter that takes two components keeps z.

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    void SetLocalPosition(Vector2 position) { SetLocalPosition(Vector3{position, _localPosition.z}); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3{scale}); }

    /// Degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 position) { SetLocalPosition(LocalPositionOf(position)); }
    void SetPosition(Vector2 position) { SetPosition(Vector3{position, Position().z}); }
    float Rotation() const;
    void SetRotation(float degrees) { SetLocalRotation(LocalRotationOf(degrees)); }

    /// What the local position and turn would be for that position and turn in the world.
    Vector3 LocalPositionOf(Vector3 position) const;
    float LocalRotationOf(float degrees) const;

    /// All three at once, so that what lies under the node is moved once.
    void SetLocalPlacement(Vector3 position, float degrees, Vector3 scale);

    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    const Affine& LocalToWorld() const { return _isMatrixStale ? RefreshMatrix() : _localToWorld; }

    /// Asks the processor for what LocalToWorld reads, without waiting for that.
    void PrefetchPlacement() const
    {
        __builtin_prefetch(&_isMatrixStale);
        __builtin_prefetch(&_localToWorld.Origin);
    }

    /// The same for what a change of the local placement reads and writes.
    void PrefetchLocalPlacement() const
    {
        PrefetchPlacement();
        __builtin_prefetch(&_rectangle);
        __builtin_prefetch(&_children);
    }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

    /// From now on its components get OnMoved.
    void WatchMoves();

    /// Every node whose matrix has gone out of date: one that was up to date is noted when it or a node above it moves.
    static const ChangeJournal<Node>& Moves();

    /// Null for a node that is no UI rectangle.
    RectTransform* Rectangle() const { return _rectangle; }

    // Components. A search takes a class or an interface, works in templates too, and gives an empty Ref for none.

    /// Good until one is added or removed.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Complete(Attach(std::move(component)));
        return added;
    }

    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (dynamic_cast<T*>(component.get()))
                return Ref{component.get()}.As<T>();
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// The nearest one, on this node or above.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// The first one, on this node or below.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip)
    {
        Ref<T> found;
        ForEachNode(inactive, [&found](Node& node) { found = found ? found : node.GetComponent<T>(); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip)
    {
        std::vector<Ref<T>> found;
        ForEachNode(inactive, [&found](Node& node) { node.CollectComponents(found); });
        return found;
    }

    /// Whether a running component of this node is a T.
    template <class T>
    bool HasRunning() const
    {
        for (const auto& component : _components)
        {
            if (component->IsRunning() && dynamic_cast<T*>(component.get()))
                return true;
        }
        return false;
    }

    /// Calls `visit` for each of those. It may add or remove components, or destroy the node.
    template <class T, class Visit>
    void ForEachRunning(Visit&& visit) const
    {
        for (std::size_t index = 0; index < _components.size(); ++index)
        {
            if (T* component = _components[index]->IsRunning() ? dynamic_cast<T*>(_components[index].get()) : nullptr)
                visit(*component);
        }
    }

    // Assembling a tree outside any scene

    /// A sleeping copy of this tree, whose references into the tree point into the copy.
    std::unique_ptr<Node> Clone();

    /// Adds a component without more ado. Call AddRequiredComponents when the node has all that it lists.
    Component& Attach(std::unique_ptr<Component> component);
    void AddRequiredComponents();

private:
    friend Component;
    friend RectTransform;
    friend Scene;

    using Nodes = std::vector<std::unique_ptr<Node>>;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : _components)
        {
            if (dynamic_cast<T*>(component.get()))
                found.push_back(Ref{component.get()}.As<T>());
        }
    }

    static void Complete(Component& component);
    std::unique_ptr<Component> Remove(Component& component);
    void Notify(void (Component::*callback)());

    void NoteRevision() const;
    void NoteActivity() const;
    Scene& SceneOrThrow() const;
    Nodes& Siblings() const;
    std::unique_ptr<Node> Leave();
    static Node& Join(std::unique_ptr<Node> node, Scene* scene, Node* parent);
    void Reparent(Scene& scene, Node* parent, Keep keep);
    void OnJoined();
    static void DestroyTogether(SceneManager& scenes, std::span<Node* const> roots);
    static void RefreshActivity(std::span<Node* const> roots);
    void CollectActivityChanges(std::pmr::vector<Node*>& changed);
    std::unique_ptr<Node> CloneBare(std::vector<std::pair<Object*, Object*>>& copies) const;

    void MoveTo(Vector3 localPosition);
    void OnPlaceChanged();
    void MarkStale(std::vector<Node*>& watched);
    const Affine& RefreshMatrix() const;

    // What every frame's drawing reads comes first.
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
    bool _isWatched = false;
    mutable bool _isMatrixStale = true;
    mutable Affine _localToWorld;
    Vector3 _localPosition;
    Vector3 _localScale{1};
    float _localRotation = 0;
    Node* _parent = nullptr;
    RectTransform* _rectangle = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    Nodes _children;

    Scene* _scene = nullptr;
    std::string _name;
    std::string _tag;
    CompositeDisposable _lifetime;
    CompositeDisposable _whileActive;
};
}
