/*
 * Brings nodes into a scene and takes its roots out again. CreateNode, Instantiate and Adopt go
 * through Place, which joins the node, prepares it and then wakes it. The roots of a layout are
 * joined asleep by AdoptRoots and woken together by WakeRoots.
 */
#include "engine/scene/Scene.h"

namespace Vasker::Engine
{
Ref<Node> Scene::CreateNode(std::string name)
{
    return Place(std::make_unique<Node>(std::move(name)), nullptr, {});
}

Ref<Node> Scene::Instantiate(Node& source, const Prepare& prepare)
{
    return Place(source.Clone(), nullptr, prepare);
}

Ref<Node> Scene::Instantiate(Node& source, Node& parent, const Prepare& prepare)
{
    return parent.SceneOrThrow().Place(source.Clone(), &parent, prepare);
}

Ref<Node> Scene::Adopt(std::unique_ptr<Node> copy, const Prepare& prepare)
{
    if (!copy)
        throw std::invalid_argument{"There is no copy to adopt"};
    return Place(std::move(copy), nullptr, prepare);
}

Ref<Node> Scene::Place(std::unique_ptr<Node> node, Node* parent, const Prepare& prepare)
{
    Node& placed = Node::Join(std::move(node), this, parent);
    try
    {
        // The node already has its scene and parent here but still sleeps until OnJoined, so its
        // components wake with what this has set.
        if (prepare)
            prepare(placed);
    }
    catch (...)
    {
        placed.DestroyImmediate();
        throw;
    }
    placed.OnJoined();
    return &placed;
}

void Scene::AdoptRoots(std::unique_ptr<Node> layout)
{
    for (std::unique_ptr<Node>& child : layout->_children)
        Node::Join(std::move(child), this, nullptr);
}

void Scene::WakeRoots()
{
    Node::RefreshActivity(RootList());
}

void Scene::DestroyRoots()
{
    // Their last callbacks may leave new roots behind.
    while (!_roots.empty())
        Node::DestroyTogether(_manager, RootList());
}

std::vector<Node*> Scene::RootList() const
{
    // A list of its own, because callbacks run while the roots wake or go may change _roots.
    std::vector<Node*> roots;
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}
}
