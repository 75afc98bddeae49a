/*
 * Wraps the catalogue in a function that looks the asset up anew on each call and returns its
 * text.
 */
#include "data/sheets/TextResources.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/catalogue/TextAsset.h"

namespace Vasker::Data
{
TextResources TextResourcesOf(Catalogue& catalogue)
{
    return [&catalogue](const std::string& name) {
        const Ref<TextAsset> asset = catalogue.Resource<TextAsset>(name);
        return asset ? std::optional{asset->Text()} : std::nullopt;
    };
}
}
