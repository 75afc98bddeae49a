/*
 * Turns an SVG file into self-contained drawings, one for each element marked as a sprite, or one
 * for the whole file if none is. The reader first parses the file and notes its ids, style
 * elements and sprites, then checks references and path data, and only then cuts. Settings are
 * laid over each other in order: the caller's defaults, those on the root, those on the sprite.
 * Each cut copies the sprite and what it refers to into a new document without a head, and
 * Drawing::Document later puts a head with a view and a size in front of it.
 */
#include "pack/art/Drawing.h"

#include "engine/scene/Fields.h"
#include "pack/art/PathData.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>

namespace Vasker::Pack
{
using Engine::MarkupError;

namespace
{
constexpr const char* SpriteAttribute = "data-sprite";
constexpr std::string_view SettingPrefix = "data-";

/// Calls `visit` for `root` and every element under it.
template <class Visit>
void ForEachElement(pugi::xml_node root, const Visit& visit)
{
    visit(root);
    for (const pugi::xml_node child : root.children())
    {
        if (child.type() == pugi::node_element)
            ForEachElement(child, visit);
    }
}

bool IsLink(pugi::xml_attribute attribute)
{
    const std::string_view name = attribute.name();
    return name == "href" || name == "xlink:href";
}

/// The ids that an element names: as its link, or as url(#id) in its attributes or its style rules.
std::vector<std::string_view> IdsNamedBy(pugi::xml_node element)
{
    // These are views into the document's own text, so they hold only while the attributes they
    // came from stay unchanged.
    std::vector<std::string_view> ids;
    const auto addUrls = [&](std::string_view text) {
        for (std::size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1))
        {
            // In "url(#a)" the id starts at 5 and the closing bracket is at 6, which leaves "a".
            // Quotes and spaces end an id too.
            const std::size_t start = text.find('#', at) + 1;
            ids.push_back(text.substr(start, text.find_first_of(")'\" ", start) - start));
        }
    };

    for (const pugi::xml_attribute attribute : element.attributes())
    {
        const std::string_view value = attribute.value();
        // A link without a leading # is kept whole, so Check looks it up as an id like any other.
        if (IsLink(attribute))
            ids.push_back(value.substr(value.starts_with('#') ? 1 : 0));
        addUrls(value);
    }
    // This is for style elements, whose rules are text and not attributes.
    addUrls(element.text().get());
    return ids;
}

bool IsWithin(pugi::xml_node node, pugi::xml_node ancestor)
{
    // A node counts as within itself. Above the document the parent is a null node, which ends the
    // climb.
    return node && (node == ancestor || IsWithin(node.parent(), ancestor));
}

class SvgReader
{
public:
    SvgReader(const SourceFile& file, const std::string& stylesheet) : _file{file}, _stylesheet{stylesheet}
    {
        // The buffer is copied by the parser, so the file's text stays as it is, and offsets can
        // still be turned into places in it.
        const pugi::xml_parse_result result = _document.load_buffer(file.Text.data(), file.Text.size());
        if (!result)
            throw MarkupError{file.PlaceAt(result.offset), result.description()};
        _root = _document.document_element();
        if (std::string_view{_root.name()} != "svg")
            Fail(_root, "expected <svg>");

        // Two passes are needed, since an element may name an id that is given further down.
        ForEachElement(_root, [this](pugi::xml_node element) { Note(element); });
        ForEachElement(_root, [this](pugi::xml_node element) { Check(element); });
    }

    std::vector<Drawing> Read(DrawingSettings settings)
    {
        if (_sprites.empty())
        {
            // The view box has the same four numbers as the box setting. It is set before Cut
            // reads the root's own settings, so a data-box there overrides it.
            if (const pugi::xml_attribute viewBox = _root.attribute("viewBox"))
                Set(settings, _root, "box", viewBox.value());
            return {Cut(_root, _file.Path.stem(), settings)};
        }

        // On a sprite, a transform only says where it stands on the sheet.
        for (pugi::xml_node sprite : _sprites)
            sprite.remove_attribute("transform");

        // From here on the settings are shared by the whole sheet. Cut takes them by value, so
        // what one sprite sets never reaches the next.
        ReadSettings(_root, settings);
        std::vector<Drawing> drawings;
        for (const pugi::xml_node sprite : _sprites)
            drawings.push_back(Cut(sprite, sprite.attribute(SpriteAttribute).value(), settings));
        return drawings;
    }

private:
    void Note(pugi::xml_node element)
    {
        const pugi::xml_attribute id = element.attribute("id");
        // The first element with an id stays in the map and emplace reports the second as not
        // inserted.
        if (id && !_byId.emplace(id.value(), element).second)
            Fail(element, fmt::format("the id \"{}\" is given twice", id.value()));
        if (std::string_view{element.name()} == "style")
            _styles.push_back(element);

        if (const pugi::xml_attribute name = element.attribute(SpriteAttribute))
        {
            // The root itself can't be a sprite either, as its parent is the document.
            if (element.parent() != _root || !*name.value())
                Fail(element, "a sprite needs a name, and stands directly in <svg>");
            _sprites.push_back(element);
        }
    }

    /// Finds what the renderer would pass over in silence.
    void Check(pugi::xml_node element) const
    {
        for (const std::string_view id : IdsNamedBy(element))
        {
            // UsedBy relies on this check: it looks ids up with at(), which would throw for an
            // unknown one.
            if (!_byId.contains(id))
                Fail(element, fmt::format("nothing in this file has the id \"{}\"", id));
        }
        // An element without path data gives an empty string here, which has no fault. Only the
        // first 24 characters of a fault are quoted.
        if (const std::optional<std::string_view> fault = FindPathFault(element.attribute("d").value()))
            Fail(element, fmt::format("the path is broken at \"{:.24}\"", *fault));
    }

    Drawing Cut(pugi::xml_node sprite, std::string name, DrawingSettings settings) const
    {
        ReadSettings(sprite, settings);
        const Engine::Vector4 border = settings.Border;
        const Engine::Vector2 size = settings.Box ? settings.Box->Size() : Engine::Vector2{};
        // This waits until all settings are read, as box and border may come in any order and from
        // different levels. A border of 8 fits a box of 32 by 16, since 8 + 8 is no more than 16,
        // but one of 9 does not. Without a box the size is zero, so no border above 0 passes.
        if (border.x + border.z > size.x || border.y + border.w > size.y)
            Fail(sprite, "a border needs a box that it fits into");
        return {std::move(name), PlaceOf(sprite), settings, Isolate(sprite)};
    }

    void ReadSettings(pugi::xml_node element, DrawingSettings& settings) const
    {
        for (const pugi::xml_attribute attribute : element.attributes())
        {
            const std::string_view name = attribute.name();
            // Every other data- attribute on the root or a sprite must be a known setting, so a
            // misspelt one is an error. For data-density the name passed on is "density".
            if (name.starts_with(SettingPrefix) && name != SpriteAttribute)
                Set(settings, element, name.substr(SettingPrefix.size()), attribute.value());
        }
    }

    void Set(DrawingSettings& settings, pugi::xml_node element, std::string_view name, std::string_view value) const
    {
        try
        {
            // An unknown name is thrown as the same kind of error as a bad value, so that the
            // handler below gives both the element's place.
            if (!settings.TrySet(name, value))
                throw std::invalid_argument{"a sprite has no such setting"};
        }
        catch (const std::invalid_argument& error)
        {
            Fail(element, fmt::format("{}: {}", name, error.what()));
        }
    }

    std::string Isolate(pugi::xml_node sprite) const
    {
        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        for (const pugi::xml_attribute attribute : _root.attributes())
            svg.append_copy(attribute);
        // Drawing::Document writes these attributes itself, and XML allows an attribute only once
        // in an element. The root's others, such as further namespaces or a fill, stay because the
        // sprite may depend on them.
        for (const char* name : {"xmlns", "viewBox", "width", "height", "preserveAspectRatio"})
            svg.remove_attribute(name);
        // The shared rules come before the file's own, so that of two equally specific rules the
        // file's wins.
        svg.append_child("style").text() = _stylesheet.c_str();

        if (sprite == _root)
        {
            for (const pugi::xml_node child : _root.children())
                svg.append_copy(child);
        }
        else
        {
            // What stands in defs is not drawn by itself, only where the sprite refers to it,
            // while style rules in it still apply.
            pugi::xml_node definitions = svg.append_child("defs");
            for (const pugi::xml_node used : UsedBy(sprite))
                definitions.append_copy(used);
            svg.append_copy(sprite);
        }

        std::ostringstream text;
        svg.print(text, "", pugi::format_raw);
        // Printing a node writes no XML declaration, so the text does begin with "<svg". What is
        // left starts with an attribute or the closing bracket of the tag.
        return text.str().substr(std::string_view{"<svg"}.size());
    }

    /// The style rules, and whatever the sprite names outside itself, however indirectly.
    std::vector<pugi::xml_node> UsedBy(pugi::xml_node sprite) const
    {
        std::vector<pugi::xml_node> used = _styles;
        const auto addNamed = [&](pugi::xml_node element) {
            for (const std::string_view id : IdsNamedBy(element))
            {
                const pugi::xml_node named = _byId.at(id);
                // What lies inside the sprite is copied along with it. Skipping what is already
                // listed also ends the search when elements refer to each other in a circle.
                if (!IsWithin(named, sprite) && std::ranges::count(used, named) == 0)
                    used.push_back(named);
            }
        };

        ForEachElement(sprite, addNamed);
        // The list grows during this walk, so it goes by index, as iterators could become invalid.
        // If a sprite names gradient a and a links to b, the walk above adds a, and b is added
        // when this one reaches a.
        for (std::size_t index = 0; index < used.size(); ++index)
            ForEachElement(used[index], addNamed);
        return used;
    }

    Engine::SourcePlace PlaceOf(pugi::xml_node element) const { return _file.PlaceAt(element.offset_debug()); }

    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const
    {
        throw MarkupError{PlaceOf(element), problem};
    }

    const SourceFile& _file;
    const std::string& _stylesheet;
    // The nodes below are handles into this document and the keys of the map are views of its
    // text, so it has to live as long as they do.
    pugi::xml_document _document;
    pugi::xml_node _root;
    std::map<std::string_view, pugi::xml_node> _byId;
    std::vector<pugi::xml_node> _styles;
    std::vector<pugi::xml_node> _sprites;
};

void Expect(bool isMet, std::string_view expected, std::string_view found)
{
    if (!isMet)
        throw std::invalid_argument{fmt::format("expected {}, found \"{}\"", expected, found)};
}
}

bool DrawingSettings::TrySet(std::string_view name, std::string_view value)
{
    if (name == "density")
    {
        Engine::ParseField(value, Density);
        Expect(Density > 0, "a number above 0", value);
    }
    else if (name == "pivot")
    {
        IsCentred = value == "center";
        Expect(IsCentred || value == "origin", "center or origin", value);
    }
    else if (name == "box")
    {
        const std::vector<float> box = Engine::ParseNumbers(value, 4, 4);
        // Position and size become two corners: "4 8 32 16" runs from 4, 8 to 36, 24.
        Box = Engine::Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        Expect(!Box->IsEmpty(), "x, y, and a width and a height above 0", value);
    }
    else if (name == "border")
    {
        std::vector<float> sides = Engine::ParseNumbers(value, 1, 4);
        // Two or three numbers get past the parser and are refused here. The count is tested
        // first, as min needs at least one number.
        Expect((sides.size() == 1 || sides.size() == 4) && std::ranges::min(sides) >= 0, "1 or 4 widths", value);
        // A single width stands for all four sides, so "8" becomes 8, 8, 8, 8.
        sides.resize(4, float{sides[0]});
        Border = {sides[0], sides[1], sides[2], sides[3]};
    }
    else
        return false;
    return true;
}

std::string Drawing::Document(const Engine::Rect& view, Engine::Vector2Int size) const
{
    // Without an aspect ratio to keep, the view is stretched to fill the size exactly, even where
    // rounding to whole texels has changed its proportions a little.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}")"
                       R"( preserveAspectRatio="none"{})",
                       view.Min.x, view.Min.y, view.Width(), view.Height(), size.x, size.y, Svg);
}

std::vector<Drawing> ReadDrawings(const SourceFile& file, const DrawingSettings& defaults,
                                  const std::string& stylesheet)
{
    return SvgReader{file, stylesheet}.Read(defaults);
}
}
