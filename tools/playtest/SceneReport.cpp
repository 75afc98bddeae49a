/*
 * Turns the active nodes of all loaded scenes into one flat JSON list. DescribeScenes walks each
 * scene from its roots and hands every active node to DescribeNode, which adds its place, its text
 * and, through DescribeComponents, its fields. FieldWriter turns those field values into JSON,
 * calling itself for nested ones. The tree is not nested in the output but can be rebuilt from
 * "id" and "parent".
 */
#include "playtest/SceneReport.h"

#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/Label.h"

namespace Vasker::Playtest
{
namespace
{
// Visitor for the variant in FieldValue: each kind of value that it can hold needs an overload
// here, or std::visit does not compile.
struct FieldWriter
{
    Json operator()(std::monostate) const { return {}; }
    Json operator()(bool value) const { return Json{value}; }
    Json operator()(long long value) const { return ToJson(value); }
    // Narrowed to float first, so digits beyond a float's precision are dropped.
    Json operator()(double value) const { return ToJson(static_cast<float>(value)); }
    Json operator()(const std::string& value) const { return Json{value}; }

    /// An asset by its name, anything else by the ID of its node.
    Json operator()(const Ref<Object>& object) const
    {
        if (const Ref<Asset> asset = object.As<Asset>())
            return Json{asset->Name()};
        // A component is written as its host node's ID, which can be looked up among the "id"
        // entries of the report.
        const Ref<Component> component = object.As<Component>();
        return ToJson(component ? component->HostObject().Id() : object->Id());
    }

    Json operator()(const FieldValue::List& list) const
    {
        Json::Items items;
        for (const FieldValue& item : list)
            items.push_back(std::visit(*this, item.Value));
        return Json{std::move(items)};
    }

    Json operator()(const FieldValue::Members& fields) const
    {
        Json::Members members;
        for (const auto& [name, field] : fields)
            members.emplace_back(name, std::visit(*this, field.Value));
        return Json{std::move(members)};
    }
};

Json DescribeComponents(const Node& node)
{
    Json::Members components;
    for (const auto& owned : node.Components())
    {
        // typeid on a reference to a polymorphic object gives its dynamic type, so the key names
        // the concrete component.
        Component& component = *owned;
        components.emplace_back(TypeRegistry::NameOf(typeid(component)), FieldWriter{}(component.Fields().Inspect()));
    }
    return Json{std::move(components)};
}

Json DescribeNode(const Node& node, const Rect& onScreen, float screenHeight)
{
    // Screen rectangles have y growing upwards, the report has it growing downwards. With a height
    // of 1000, a rectangle from y 700 to 900 gets its top at 1000 - 900 = 100 and keeps its height
    // of 200.
    const std::vector<float> fromTopLeft{onScreen.Min.x, screenHeight - onScreen.Max.y, onScreen.Width(),
                                         onScreen.Height()};
    Json::Members members{{"id", ToJson(node.Id())},
                          {"parent", node.Parent() ? ToJson(node.Parent()->Id()) : Json{}},
                          {"name", Json{node.Name()}},
                          {"rect", ToJson(fromTopLeft)}};
    // Only nodes with a label have "text"; "parent" is there for roots too, but empty.
    if (const Ref<Label> label = node.GetComponent<Label>())
        members.emplace_back("text", label->Text());
    members.emplace_back("components", DescribeComponents(node));
    return Json{std::move(members)};
}
}

Json DescribeScenes(const Vasker::Engine::Engine& engine)
{
    const auto screenHeight = static_cast<float>(engine.Device().Display().Size().y);
    Json::Items nodes;
    // Nodes come from every scene, while "scene" below names only the active one.
    for (const Scene* scene : engine.Scenes().All())
    {
        for (const auto& root : scene->Roots())
        {
            root->ForEachNode(Inactive::Skip, [&](const Node& node) {
                if (node.IsActiveInHierarchy())
                    nodes.push_back(DescribeNode(node, engine.Rendering().ScreenRectOf(node), screenHeight));
            });
        }
    }
    return Json{Json::Members{{"scene", Json{engine.Scenes().Active().Name()}}, {"nodes", Json{std::move(nodes)}}}};
}
}
