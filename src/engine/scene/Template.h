#pragma once

#include "engine/base/Asset.h"
#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// A sleeping tree of nodes: read it as it is, or instantiate its root.
class Template : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Template;

    Template(std::string name, std::unique_ptr<Node> root) : Asset{std::move(name)}, _root{std::move(root)} {}

    Node& Root() const { return *_root; }

private:
    std::unique_ptr<Node> _root;
};

/// What a scene starts with: the children of the root become its roots.
class SceneTemplate final : public Template
{
public:
    static constexpr AssetKind Kind = AssetKind::Scene;

    using Template::Template;
};

/// Base of the assets that are a set of fields, written as one element named after their registered class.
class DataAsset : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Data;

    virtual void DeclareFields(FieldList& fields) = 0;
};
}
