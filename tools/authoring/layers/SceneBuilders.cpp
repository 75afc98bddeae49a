/*
 * Declares the fields of three components under the names that templates use, and turns certain
 * sprites of a level into searched items. OnPartCreated is told of one finished part at a time and
 * judges it by its class and its direct parent group alone.
 */
#include "authoring/layers/SceneBuilders.h"

#include "authoring/constructors/SearchedItemComponentFactory.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Authoring
{
namespace
{
const Registered<PSObjectCreator> CreatorRegistration;
const Registered<PSObjectCreatorWithItems> CreatorWithItemsRegistration;
const Registered<EpisodeItemsCreator> ItemsCreatorRegistration;

// Compared exactly, so a group named "Cats" yields no items.
constexpr std::string_view ItemsGroupName = "cats";
}

void PSObjectCreator::DeclareFields(FieldList& fields)
{
    fields.Add("spriteFolderPath", _spriteFolderPath)
        .Add("jsonName", _jsonName)
        .Add("objectName", _objectName)
        .Add("parent", _parent);
}

std::filesystem::path PSObjectCreatorWithItems::SpriteFolder() const
{
    // With the defaults this gives "Assets/EpisodeResources/cats_magic_fullsize". An absolute
    // level folder would replace the first part altogether.
    return std::filesystem::path{_episodeResourcesPath} / _levelFolderName;
}

void PSObjectCreatorWithItems::OnPartCreated(const PSObjectCreationResult& result) const
{
    const bool isSprite = dynamic_cast<const PSSprite*>(result.Part.get());
    // The order matters: ParentGroup is null at the top level, so it must be tested before its
    // name is read.
    if (!isSprite || !result.HasParentGroup() || result.ParentGroup->Name() != ItemsGroupName)
        return;
    // The node must already have a SpriteRenderer that shows its sprite, since the result is
    // dereferenced and the tap box is measured from it.
    SearchedItemComponentFactory{}.AddSearchedItemViewComponent(*result.CreatedObject->GetComponent<SpriteRenderer>(),
                                                                result.Part->Name(), _colliderScaleFactor);
}

void PSObjectCreatorWithItems::DeclareFields(FieldList& fields)
{
    // Unlike its neighbours, the key "EpisodeResourcesPath" begins with a capital.
    fields.Add("levelFolderName", _levelFolderName)
        .Add("EpisodeResourcesPath", _episodeResourcesPath)
        .Add("colliderScaleFactor", _colliderScaleFactor);
}

void EpisodeItemsCreator::DeclareFields(FieldList& fields)
{
    fields.Add("itemsTransform", _itemsTransform)
        .Add("itemPrefix", _itemPrefix)
        .Add("startItemNumber", _startItemNumber)
        .Add("endItemNumber", _endItemNumber)
        .Add("spriteFolderPath", _spriteFolderPath)
        .Add("colliderScaleFactor", _colliderScaleFactor)
        .Add("color", _color);
}
}
