/*
 * Turns expanded markup into a tree of nodes with components, or into one data asset. A tree takes
 * three passes, because a field may refer to a node or component that stands later in the markup:
 * Build makes the nodes and components and applies the node attributes, FieldReader then fills the
 * fields of the components, and last the components are told that their fields have changed.
 * Build's list of element and component pairs carries the work from one pass to the next. Failures
 * go through At, which ties them to a place in the markup.
 */
#include "engine/scene/TemplateReader.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Gives a failure the place and the name of what was being read.
template <class Action>
void At(const SourcePlace& place, std::string_view what, Action action)
{
    // Calls nest, so a MarkupError from further in passes through as it is: a bad attribute inside
    // a group is reported at the attribute, not at the group.
    try
    {
        action();
    }
    catch (const MarkupError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        throw MarkupError{place, fmt::format("{}: {}", what, error.what())};
    }
}

template <class Base>
std::unique_ptr<Base> CreateNamedBy(const Markup& element, std::string_view kind)
{
    // An unknown name gives null, and dynamic_cast of null is null, so one test covers both that
    // and a registered class of the wrong kind.
    std::unique_ptr<Object> object = TypeRegistry::Create(element.Name);
    if (!dynamic_cast<Base*>(object.get()))
        throw MarkupError{element.Place, fmt::format("unknown {} \"{}\"", kind, element.Name)};
    // The cast has been checked above, so ownership moves over from Object to Base without a
    // second check.
    return std::unique_ptr<Base>{static_cast<Base*>(object.release())};
}

// Fills declared fields from an element, and passes itself to the codecs as the resolver for the
// assets and objects that their text names.
class FieldReader final : IReferenceResolver
{
public:
    /// `origin` is where paths start; a data asset has none.
    FieldReader(IAssetResolver& assets, Node* origin) : _assets{assets}, _origin{origin} {}

    void Read(const Markup& element, const FieldList& fields)
    {
        const auto find = [&](const std::string& name, const SourcePlace& place) {
            const Field* field = fields.Find(name);
            if (!field)
                throw MarkupError{place, fmt::format("{} has no field \"{}\"", element.Name, name)};
            return *field;
        };

        // Defaults come first, so that what is written wins. Find looks at attributes, so a field
        // written as a child element gets its default here and is then read over it.
        for (const Field& field : fields.All())
        {
            if (!field.DefaultText.empty() && !element.Find(field.Name))
                At(element.Place, field.Name, [&] { field.Codec->Parse(field.Address, field.DefaultText, *this); });
        }
        for (const Markup::Attribute& attribute : element.Attributes)
        {
            const Field field = find(attribute.Name, attribute.Place);
            At(attribute.Place, attribute.Name, [&] { field.Codec->Parse(field.Address, attribute.Value, *this); });
        }
        // A child element is a field with fields of its own. They are read by recursion, and the
        // group is closed only once all of them are filled.
        for (const Markup& group : element.Children)
        {
            const Field field = find(group.Name, group.Place);
            At(group.Place, group.Name, [&] {
                Read(group, field.Codec->OpenGroup(field.Address));
                field.Codec->CloseGroup(field.Address, *this);
            });
        }
    }

private:
    // Turns a missing asset into an exception, to which At then adds the place, so callers here
    // can use the result without a check.
    Ref<Asset> FindAsset(AssetKind kind, std::string_view name) override
    {
        Ref<Asset> asset = _assets.Find(kind, name);
        if (!asset)
            throw std::invalid_argument{fmt::format("missing {} \"{}\"", NameOf(kind), name)};
        return asset;
    }

    // "@Coin" means the root of the template Coin itself, not a copy of it; other text is a path
    // from the origin. Without an origin such a path finds nothing and throws. The node comes
    // first in the result and its components follow, so that the codec can pick the object that
    // suits its field.
    std::vector<Ref<Object>> FindObjects(std::string_view path) override
    {
        Ref<Node> node;
        if (path.starts_with('@'))
            node = &FindAsset(Template::Kind, path.substr(1)).As<Template>()->Root();
        else if (_origin)
            node = _origin->Find(path);
        if (!node)
            throw std::invalid_argument{fmt::format("there is no node \"{}\"", path)};

        std::vector<Ref<Object>> objects{node};
        for (const auto& component : node->Components())
            objects.emplace_back(component.get());
        return objects;
    }

    IAssetResolver& _assets;
    Node* _origin;
};

/// Reads the attributes of one <Node>.
class NodeAttributes
{
public:
    explicit NodeAttributes(const Markup& element) : _element{element} {}

    // The order matters: the rectangle settles where the node is, and position is then added to
    // that. Set earlier, position would be lost when the anchored position is cleared.
    void ApplyTo(Node& node)
    {
        Read("name", [&](const std::string& text) { node.SetName(text); });
        Read("tag", [&](const std::string& text) { node.SetTag(text); });
        Read("active", [&](const std::string& text) { node.SetActive(Parsed<bool>(text)); });
        Read("rotation", [&](const std::string& text) { node.SetLocalRotation(Parsed<float>(text)); });
        Read("scale", [&](const std::string& text) {
            // "2" becomes 2 2 2, while "2 3" becomes 2 3 1, which leaves depth unscaled.
            std::vector<float> scale = ParseNumbers(text, 1, 3);
            scale.resize(3, scale.size() == 1 ? scale[0] : 1);
            node.SetLocalScale({scale[0], scale[1], scale[2]});
        });
        ApplyRectangle(node);
        Read("position", [&](const std::string& text) {
            std::vector<float> position = ParseNumbers(text, 2, 3);
            position.resize(3);
            node.SetLocalPosition(node.LocalPosition() + Vector3{position[0], position[1], position[2]});
        });

        // Each Read has noted its name, whether or not the attribute was there, so this check has
        // to follow the last of them.
        for (const Markup::Attribute& attribute : _element.Attributes)
        {
            if (std::ranges::count(_known, attribute.Name) == 0)
                throw MarkupError{attribute.Place, fmt::format("a node has no attribute \"{}\"", attribute.Name)};
        }
    }

private:
    template <class T>
    static T Parsed(std::string_view text)
    {
        T value{};
        ParseField(text, value);
        return value;
    }

    /// Four numbers, or `fewer` that are repeated to make four.
    static Vector4 ParseFour(std::string_view text, std::size_t fewer)
    {
        const std::vector<float> numbers = ParseNumbers(text, fewer, 4);
        const std::size_t count = numbers.size();
        // ParseNumbers lets through the counts in between, such as three numbers where two or four
        // are wanted.
        if (count != fewer && count != 4)
            throw std::invalid_argument{fmt::format("expected {} or 4 numbers, found \"{}\"", fewer, text)};
        // The remainder repeats a short list: "0.5 1" gives 0.5 1 0.5 1, and "8" gives 8 8 8 8.
        return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    }

    void ApplyRectangle(Node& node)
    {
        // Called only when a rectangle attribute is present or the component is there already, so
        // other nodes stay plain.
        const auto rectangle = [&node] { return node.GetOrAddComponent<RectTransform>(); };
        // Adding it has kept the node where it was, but here a position counts from the anchors.
        const auto placed = [&] {
            rectangle()->SetAnchoredPosition({});
            return rectangle();
        };

        if (node.Rectangle())
            placed();
        Read("pivot", [&](const std::string& text) { placed()->SetPivot(Parsed<Vector2>(text)); });
        Read("anchor", [&](const std::string& text) {
            const Vector4 corners = ParseFour(text, 2);
            placed()->SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
        });
        Read("size", [&](const std::string& text) { placed()->SetSizeDelta(Parsed<Vector2>(text)); });
        // Comes after the anchors, from which the margins are measured. Right and top count
        // inwards, hence the minus: "10" gives the offsets (10, 10) and (-10, -10).
        Read("inset", [&](const std::string& text) {
            const Vector4 margins = ParseFour(text, 1);
            if (!_element.Find("anchor"))
                rectangle()->SetAnchors({0, 0}, {1, 1});
            rectangle()->SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
        });
    }

    template <class Apply>
    void Read(std::string_view name, Apply apply)
    {
        _known.push_back(name);
        if (const Markup::Attribute* attribute = _element.Find(name))
            At(attribute->Place, name, [&] { apply(attribute->Value); });
    }

    const Markup& _element;
    std::vector<std::string_view> _known;
};

using ReadComponents = std::vector<std::pair<const Markup*, Component*>>;

// Adds to `components` in the order of the markup, a node's own before those of its children. The
// list holds plain pointers, so the markup and the tree must outlive it.
void Build(const Markup& element, Node& node, ReadComponents& components)
{
    for (const Markup& child : element.Children)
    {
        if (child.Name != "Node")
        {
            At(child.Place, child.Name,
               [&] { components.emplace_back(&child, &node.Attach(CreateNamedBy<Component>(child, "component"))); });
        }
    }
    // Comes before the attributes, so that a RectTransform added here is already found by ApplyTo.
    node.AddRequiredComponents();
    NodeAttributes{element}.ApplyTo(node);

    // Children wait until their parent's own attributes are applied, so a child's rectangle is
    // laid out in a parent that is settled.
    for (const Markup& child : element.Children)
    {
        if (child.Name == "Node")
            Build(child, *node.CreateChild({}), components);
    }
}
}

std::unique_ptr<Node> ReadNodes(const Markup& markup, IAssetResolver& assets)
{
    if (!markup.IsNode())
        throw MarkupError{markup.Place, fmt::format("expected <Node> or <Scene>, found <{}>", markup.Name)};

    auto root = std::make_unique<Node>();
    ReadComponents components;
    Build(markup, *root, components);

    // Only now does everything exist that a field can refer to.
    for (const auto& [element, component] : components)
        FieldReader{assets, &component->HostObject()}.Read(*element, component->Fields());
    // A loop of its own, so that a component which looks at another when notified finds the
    // other's fields filled too.
    for (const auto& read : components)
        At(read.first->Place, read.first->Name, [&] { read.second->NotifyFieldsChanged(); });
    return root;
}

std::unique_ptr<DataAsset> ReadDataAsset(const Markup& markup, IAssetResolver& assets)
{
    std::unique_ptr<DataAsset> asset = CreateNamedBy<DataAsset>(markup, "data asset");
    // There is no node to start from, so the asset can refer to objects only through "@" paths.
    FieldReader{assets, nullptr}.Read(markup, FieldsOf(*asset));
    return asset;
}
}
