/*
 * Maps an export's JSON onto its parts and reads it from disk. The members are all required, so an
 * export that lacks one is refused, not filled with defaults. Pieces holds parts by their base
 * class, so its elements go through PsPartJsonConverter, and a group's own pieces do so again.
 */
#include "authoring/layers/PSObjectData.h"

#include "authoring/layers/PsPartJsonConverter.h"
#include "engine/device/storage/Files.h"

#include <fmt/core.h>

namespace Vasker::Authoring
{
void PSGroup::DeclareMembers(JsonMembers& members)
{
    members.AddRequired("name", _name).AddRequired("pieces", Pieces);
}

void PSSprite::DeclareMembers(JsonMembers& members)
{
    members.AddRequired("name", _name)
        .AddRequired("x", X)
        .AddRequired("y", Y)
        .AddRequired("width", Width)
        .AddRequired("height", Height);
}

PSObjectData PSObjectData::Load(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error{fmt::format("There is no {}", file.string())};

    // Parsing and mapping both lie inside the try, so bad syntax and a missing member alike gain
    // the file's name. The type stays JsonError for callers that catch it.
    try
    {
        return FromJson<PSObjectData>(Json::Parse(*text));
    }
    catch (const JsonError& error)
    {
        throw JsonError{fmt::format("{} is malformed: {}", file.string(), error.what())};
    }
}

void PSObjectData::DeclareMembers(JsonMembers& members)
{
    members.AddRequired("canvasWidth", CanvasWidth)
        .AddRequired("canvasHeight", CanvasHeight)
        .AddRequired("pieces", Pieces);
}
}
