/*
 * Finds the content folder from where the program lies, or from the working directory if SDL can't
 * tell.
 */
#include "engine/catalogue/CatalogueOptions.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <memory>

namespace Vasker::Engine
{
std::string PackedContentFolder()
{
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder{SDL_GetBasePath(), SDL_free};
    return (std::filesystem::path{programFolder ? programFolder.get() : "."} / "../content").lexically_normal();
}
}
