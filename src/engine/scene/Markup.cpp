/*
 * Turns XML text into a tree of Markup and back, and merges templates into such a tree. Parser
 * lets pugixml read a private buffer, then copies elements and attributes depth first, giving each
 * the line it stands on. Expander works on finished trees: it expands the named template first,
 * which may itself inherit, and then lays the element's own attributes and children over the
 * result. Attributes keep their own SourcePlace through the merge, so a later error can still
 * point at the file that set the value.
 */
#include "engine/scene/Markup.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Vasker::Engine
{
namespace
{
/// Far beyond any real template, and well within the stack.
constexpr int MaxDepth = 100;

// Reads one text once: parsing rewrites `_buffer`, and the line count only moves forward. The text
// behind `xml` must outlive the parser, which keeps just a view of it.
class Parser
{
public:
    Parser(std::string_view xml, std::string file)
        : _xml{xml}, _file{std::make_shared<const std::string>(std::move(file))}, _buffer{xml}
    {
    }

    Markup Parse()
    {
        pugi::xml_document document;
        // Parsed in place, names stay pointers into `_buffer`, from which Convert works out an
        // attribute's offset. Stating UTF-8 keeps pugixml from converting into a buffer of its
        // own.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            throw MarkupError{PlaceAt(result.offset), result.description()};

        Markup root = Convert(document.first_child(), 0);
        if (const pugi::xml_node second = document.first_child().next_sibling())
            throw MarkupError{PlaceAt(second.offset_debug()), "a file holds one root element"};
        return root;
    }

private:
    Markup Convert(pugi::xml_node element, int depth)
    {
        Markup markup{.Name = element.name(), .Place = PlaceAt(element.offset_debug())};
        // parse_default drops comments, declarations and blank text, so what gets here besides
        // elements is real text or CDATA.
        if (element.type() != pugi::node_element)
            throw MarkupError{markup.Place, "text belongs in an attribute"};
        if (depth > MaxDepth)
            throw MarkupError{markup.Place, "nested too deeply"};

        for (const pugi::xml_attribute attribute : element.attributes())
        {
            const SourcePlace place = PlaceAt(attribute.name() - _buffer.data());
            // pugixml accepts a repeated attribute, and Find would then see just the first.
            if (markup.Find(attribute.name()))
                throw MarkupError{place, fmt::format("\"{}\" is given twice", attribute.name())};
            markup.Attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node child : element.children())
            markup.Children.push_back(Convert(child, depth + 1));
        return markup;
    }

    /// Offsets are asked for in rising order, so the text is counted through once.
    SourcePlace PlaceAt(std::ptrdiff_t offset)
    {
        // Counts only the newlines between the last offset and this one. With three newlines
        // before offset 40 the line is 4; a second offset on that line adds nothing, and a smaller
        // one is raised to `_counted` and gets the current line.
        const std::ptrdiff_t end = std::clamp(offset, _counted, std::ssize(_xml));
        _line += static_cast<int>(std::count(_xml.begin() + _counted, _xml.begin() + end, '\n'));
        _counted = end;
        return {_file, _line};
    }

    // Lines are counted in this text and not in `_buffer`, where parsing writes terminators and
    // unescaped values over the original.
    std::string_view _xml;
    std::shared_ptr<const std::string> _file;
    std::string _buffer;
    std::ptrdiff_t _counted = 0;
    int _line = 1;
};

void Write(const Markup& markup, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child(markup.Name.c_str());
    for (const Markup::Attribute& attribute : markup.Attributes)
        element.append_attribute(attribute.Name.c_str()).set_value(attribute.Value.c_str());
    for (const Markup& child : markup.Children)
        Write(child, element);
}

/// Whether `element` speaks of the inherited `base`.
bool Overrides(const Markup& element, const Markup& base)
{
    // Components match by element name alone. Nodes need equal `name` attributes as well, so a
    // node without one matches nothing and is added as a new child.
    if (element.Name != base.Name || !element.IsNode())
        return element.Name == base.Name;
    const Markup::Attribute* name = element.Find("name");
    const Markup::Attribute* baseName = base.Find("name");
    return name && baseName && name->Value == baseName->Value;
}

class Expander
{
public:
    explicit Expander(const TemplateSources& sources) : _sources{sources} {}

    Markup Expand(const Markup& element)
    {
        if (!element.IsNode())
            return element;

        const Markup::Attribute* nested = element.Find("template");
        // Without a template the start is an empty Markup, and OverrideNode copies everything into
        // it, expanding templates further down on the way.
        Markup result = nested ? Inherit(*nested) : Markup{};
        result.Name = element.Name;
        result.Place = element.Place;
        OverrideNode(result, element);
        return result;
    }

private:
    Markup Inherit(const Markup::Attribute& nested)
    {
        const Markup* source = _sources(nested.Value);
        if (!source || !source->IsNode())
            throw MarkupError{nested.Place, fmt::format("there is no template \"{}\"", nested.Value)};
        // `_open` holds the chain of templates being expanded, compared by address, so the source
        // must give the same pointer for the same name. If A uses B and B uses A, the chain is A,
        // B when A turns up again. Using one template twice side by side is fine, as it is popped
        // in between.
        if (std::ranges::count(_open, source) > 0)
            throw MarkupError{nested.Place, fmt::format("the template \"{}\" contains itself", nested.Value)};

        _open.push_back(source);
        Markup result = Expand(*source);
        _open.pop_back();
        return result;
    }

    void OverrideNode(Markup& node, const Markup& element)
    {
        OverrideAttributes(node, element);
        // The reference is resolved by now; left in, it would make a further expansion inherit a
        // second time.
        std::erase_if(node.Attributes, [](const Markup::Attribute& attribute) { return attribute.Name == "template"; });

        // Only the inherited children are searched, so two new children of the same name stay two.
        // The count is kept rather than an iterator, because push_back may move the list.
        const std::ptrdiff_t inherited = std::ssize(node.Children);
        for (const Markup& child : element.Children)
        {
            const auto end = node.Children.begin() + inherited;
            const auto base =
                std::find_if(node.Children.begin(), end, [&](const Markup& other) { return Overrides(child, other); });
            // A child that names its own template replaces the inherited node whole, at the same
            // position. One that doesn't is merged into it, level by level.
            if (base == end)
                node.Children.push_back(Expand(child));
            else if (!child.IsNode())
                OverrideComponent(*base, child);
            else if (child.Find("template"))
                *base = Expand(child);
            else
                OverrideNode(*base, child);
        }
    }

    static void OverrideComponent(Markup& component, const Markup& element)
    {
        OverrideAttributes(component, element);
        // A field written as child elements is replaced whole.
        std::erase_if(component.Children, [&](const Markup& group) {
            // Three inherited groups of one name give way to a single new one of that name; groups
            // of other names stay, ahead of the new ones.
            return std::ranges::count(element.Children, group.Name, &Markup::Name) > 0;
        });
        component.Children.insert(component.Children.end(), element.Children.begin(), element.Children.end());
    }

    static void OverrideAttributes(Markup& target, const Markup& element)
    {
        for (const Markup::Attribute& attribute : element.Attributes)
        {
            const auto inherited = std::ranges::find(target.Attributes, attribute.Name, &Markup::Attribute::Name);
            // The Place is replaced along with the value, so errors point at the overriding text.
            if (inherited != target.Attributes.end())
                *inherited = attribute;
            else
                target.Attributes.push_back(attribute);
        }
    }

    const TemplateSources& _sources;
    std::vector<const Markup*> _open;
};
}

// A default SourcePlace has no file, and its message begins with ":0: ".
MarkupError::MarkupError(const SourcePlace& place, std::string_view problem)
    : std::runtime_error{fmt::format("{}:{}: {}", place.File ? *place.File : "", place.Line, problem)}
{
}

Markup Markup::Parse(std::string_view xml, std::string file)
{
    return Parser{xml, std::move(file)}.Parse();
}

std::string Markup::ToXml() const
{
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream text;
    document.save(text, "", pugi::format_indent | pugi::format_no_declaration);
    return std::move(text).str();
}

const Markup::Attribute* Markup::Find(std::string_view attribute) const
{
    const auto found = std::ranges::find(Attributes, attribute, &Attribute::Name);
    // The pointer leads into `Attributes` and is good only until that list changes.
    return found != Attributes.end() ? &*found : nullptr;
}

Markup ExpandTemplates(const Markup& markup, const TemplateSources& sources)
{
    return Expander{sources}.Expand(markup);
}
}
