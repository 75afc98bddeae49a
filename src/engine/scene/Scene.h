#pragma once

#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// The services that live as long as a scene: its container.
class ISceneServices
{
public:
    virtual ~ISceneServices() = default;

    /// The scene's nodes have woken.
    virtual void Initialize() = 0;

    /// The scene is going. Its nodes still exist, and the services are freed only after them.
    virtual void Dispose() noexcept = 0;
};

/// A set of root nodes and the services that go with them.
class Scene
{
public:
    /// Sees a new copy in its place before it wakes. If it fails, the copy is destroyed.
    using Prepare = std::function<void(Node&)>;

    Scene(SceneManager& manager, std::string name) : _manager{manager}, _name{std::move(name)} {}

    const std::string& Name() const { return _name; }
    SceneManager& Manager() const { return _manager; }

    /// Good until a root is added, moved or destroyed.
    std::span<const std::unique_ptr<Node>> Roots() const { return _roots; }

    Ref<Node> CreateNode(std::string name);

    /// Clones `source`, of a template or live, as the last root, and wakes the copy.
    Ref<Node> Instantiate(Node& source, const Prepare& prepare = {});

    /// The same as the last child of `parent`, keeping the source's local placement.
    static Ref<Node> Instantiate(Node& source, Node& parent, const Prepare& prepare = {});

    /// Takes a copy made earlier by Node::Clone as the last root, and wakes it as Instantiate would have: a large copy
    /// can be made while there is time, and placed when it is wanted. Until then nothing of it is awake.
    Ref<Node> Adopt(std::unique_ptr<Node> copy, const Prepare& prepare = {});

    /// The first such component under the roots, in hierarchy order.
    template <class T>
    Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const
    {
        Ref<T> found;
        for (const auto& root : _roots)
        {
            if (!found && (root->IsActive() || inactive == Inactive::Include))
                found = root->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    /// Null when it has none.
    ISceneServices* Services() const { return _services.get(); }
    void SetServices(std::unique_ptr<ISceneServices> services) { _services = std::move(services); }

    /// Ends `hold` once the scene has gone, after its services and its nodes: what they use stays until then.
    void HoldUntilGone(Subscription hold) { _holds.Add(std::move(hold)); }

private:
    friend Node;
    friend SceneManager;

    Ref<Node> Place(std::unique_ptr<Node> node, Node* parent, const Prepare& prepare);

    /// Takes the children of `layout` as roots and leaves them asleep.
    void AdoptRoots(std::unique_ptr<Node> layout);
    void WakeRoots();
    void DestroyRoots();
    std::vector<Node*> RootList() const;

    SceneManager& _manager;
    std::string _name;
    CompositeDisposable _holds;
    std::unique_ptr<ISceneServices> _services;
    std::vector<std::unique_ptr<Node>> _roots;
};

inline Ref<Node> Instantiate(Node& source, Node& parent, const Scene::Prepare& prepare = {})
{
    return Scene::Instantiate(source, parent, prepare);
}

/// Clones the node of `source` and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(T& source, Node& parent, const Scene::Prepare& prepare = {})
{
    return Instantiate(source.HostObject(), parent, prepare)->template GetComponent<T>();
}
}
