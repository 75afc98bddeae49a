/*
 * Turns a template or a layered image's export into text for printing. SliceMask copies the opened
 * template onto a sleeping bench node, finds its one slicer there and lists the pieces the slicer
 * gives back. CheckExport loads an export and walks its parts depth first through ListParts, which
 * stops at the first sprite without a picture. Both build the whole text before they return it, so
 * a throw leaves no partial list.
 */
#include "authoring/Commands.h"

#include "authoring/constructors/SpriteProvider.h"
#include "authoring/layers/PSObjectData.h"
#include "authoring/mask/MaskSlicer.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

#include <fmt/core.h>

namespace Vasker::Authoring
{
namespace fs = std::filesystem;

namespace
{
/// A copy under a node that is switched off, because the game's components would look for its services if they woke.
Ref<Node> PlaceAsleep(Node& root)
{
    // The bench must be off before the copy goes under it, so that the copy is never active, not
    // even for a moment.
    const Ref<Node> bench = CurrentEngine().Scenes().Active().CreateNode("Bench");
    bench->SetActive(false);
    return Instantiate(root, *bench);
}

std::string ListParts(const PSParts& parts, const fs::path& folder, const std::string& indent)
{
    std::string list;
    for (const std::shared_ptr<const IPSPart>& part : parts)
    {
        if (const auto* group = dynamic_cast<const PSGroup*>(part.get()))
        {
            // The indent grows with the depth, but the folder stays the same: pictures of nested
            // sprites lie beside the others, not in folders named after their groups.
            list += fmt::format("{}{}/\n", indent, group->Name()) + ListParts(group->Pieces, folder, indent + "  ");
            continue;
        }

        const auto& sprite = dynamic_cast<const PSSprite&>(*part);
        // The provider lasts only for this test, so its sprite must not be kept. GetSprite also
        // decodes the picture, so a damaged one throws here too.
        if (!FolderSpriteProvider{}.GetSprite(folder, sprite.Name()))
            throw std::runtime_error{fmt::format("There is no {}.png in {}", sprite.Name(), folder.string())};
        list += fmt::format("{}{} {}x{} at {} {}\n", indent, sprite.Name(), sprite.Width, sprite.Height, sprite.X,
                            sprite.Y);
    }
    return list;
}
}

std::string SliceMask(const fs::path& templateFile, const Pack::PackOptions& content)
{
    std::string list;
    Pack::OpenTemplate(templateFile, content, [&](Node& root) {
        // Without Inactive::Include the search would pass over the copy, since it hangs under a
        // node that is off.
        const auto slicers = PlaceAsleep(root)->GetComponentsInChildren<MaskSlicer>(Inactive::Include);
        // This must come before front(), which needs at least one element.
        if (slicers.size() != 1)
        {
            throw std::runtime_error{
                fmt::format("{} must hold one MaskSlicer, and holds {}", templateFile.string(), slicers.size())};
        }

        for (const auto& [file, window] : slicers.front()->GeneratePuzzleMaskPieces(CurrentEngine().Chance()))
        {
            list += fmt::format("{} {}x{} at {} {}\n", file.string(), window.Size.x, window.Size.y, window.Origin.x,
                                window.Origin.y);
        }
    });
    return list;
}

std::string CheckExport(const fs::path& exportFile)
{
    const PSObjectData image = PSObjectData::Load(exportFile);
    // For a bare "export_ps.json" parent_path() would be empty, so the path is made absolute first
    // and the folder becomes the current one.
    return fmt::format("Canvas {}x{}\n", image.CanvasWidth, image.CanvasHeight) +
           ListParts(image.Pieces, fs::absolute(exportFile).parent_path(), "");
}
}
