#pragma once

#include "engine/scene/Markup.h"

#include <filesystem>

namespace Vasker::Pack
{
struct SourceFile
{
    /// For messages: the line on which that byte of the text stands.
    Engine::SourcePlace PlaceAt(std::size_t offset = 0) const;

    std::filesystem::path Path;
    /// The same from the content folder on.
    std::filesystem::path RelativePath;
    std::string Text;
};

/// Every file under `folder`, in the order of their paths. Hidden files and notes (.md) are left out.
std::vector<SourceFile> ReadSourceFiles(const std::filesystem::path& folder);
}
