#pragma once

#include "authoring/Prelude.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Authoring
{
/// A layer of a layered image, or a group of them.
class IPSPart
{
public:
    virtual ~IPSPart() = default;

    /// It comes from outside, so only an ISpriteProvider may make a path of it.
    virtual const std::string& Name() const = 0;
};

using PSParts = std::vector<std::shared_ptr<const IPSPart>>;

class PSGroup final : public IPSPart
{
public:
    const std::string& Name() const override { return _name; }
    void DeclareMembers(JsonMembers& members);

    PSParts Pieces;

private:
    std::string _name;
};

class PSSprite final : public IPSPart
{
public:
    const std::string& Name() const override { return _name; }
    void DeclareMembers(JsonMembers& members);

    // In pixels of the canvas.
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

private:
    std::string _name;
};

/// The export of a layered image, which a drawing program writes beside a picture of each layer.
struct PSObjectData
{
    static constexpr std::string_view FileName = "export_ps.json";

    /// Throws for a file that is missing or malformed, naming it and the place of the fault.
    static PSObjectData Load(const std::filesystem::path& file);

    void DeclareMembers(JsonMembers& members);

    std::string CanvasWidth;
    std::string CanvasHeight;
    PSParts Pieces;
};
}
