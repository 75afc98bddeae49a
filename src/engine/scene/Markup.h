#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
struct SourcePlace
{
    std::shared_ptr<const std::string> File;
    int Line = 0;
};

/// A fault in a template or data asset. Its text begins with "file:line: ".
class MarkupError : public std::runtime_error
{
public:
    MarkupError(const SourcePlace& place, std::string_view problem);
};

/// An XML element of a template or data asset. Every part remembers where it was written, also once nested.
struct Markup
{
    struct Attribute
    {
        std::string Name;
        std::string Value;
        SourcePlace Place;
    };

    /// The root element of `xml`; `file` is for messages. Throws MarkupError.
    static Markup Parse(std::string_view xml, std::string file);

    std::string ToXml() const;

    /// Null when there is none.
    const Attribute* Find(std::string_view attribute) const;

    /// Whether this is a <Node>, or the <Scene> at the root of a scene's file.
    bool IsNode() const { return Name == "Node" || Name == "Scene"; }

    std::string Name;
    std::vector<Attribute> Attributes;
    std::vector<Markup> Children;
    SourcePlace Place;
};

/// Gives the markup of the template of that name, which must outlive the expansion, or null.
using TemplateSources = std::function<const Markup*(const std::string& name)>;

/// Replaces each <Node template="name"> by that template, overridden by what the element itself says:
/// - an attribute replaces the inherited one;
/// - a component overrides the fields of the inherited one of its class, and is added if there is none;
/// - a child node overrides the inherited one of its name in the same way, and is added if there is none.
/// Throws MarkupError for a template that is missing or contains itself.
Markup ExpandTemplates(const Markup& markup, const TemplateSources& sources);
}
