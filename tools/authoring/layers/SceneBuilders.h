#pragma once

#include "authoring/layers/PSObjectCreationResult.h"

// What a designer sets down for making a scene out of pictures. None of these builds the scene itself.
namespace Vasker::Authoring
{
/// For one object out of a layered image.
class PSObjectCreator final : public Component
{
public:
    std::filesystem::path SpriteFolder() const { return _spriteFolderPath; }
    std::filesystem::path ExportFile() const { return SpriteFolder() / _jsonName; }

private:
    void DeclareFields(FieldList& fields) override;

    std::string _spriteFolderPath = "Assets/EpisodesResources/PuzzleObjectSprites/";
    std::string _jsonName{PSObjectData::FileName};
    std::string _objectName = "bush";
    Ref<Node> _parent;
};

/// For a whole level out of a layered image, some of whose layers are items to find.
class PSObjectCreatorWithItems final : public Component
{
public:
    std::filesystem::path SpriteFolder() const;
    std::filesystem::path ExportFile() const { return SpriteFolder() / PSObjectData::FileName; }

    /// A sprite that lies directly in a group "cats" becomes a searched item, whose ID is the part's name.
    void OnPartCreated(const PSObjectCreationResult& result) const;

private:
    void DeclareFields(FieldList& fields) override;

    std::string _levelFolderName = "cats_magic_fullsize";
    std::string _episodeResourcesPath = "Assets/EpisodeResources/";
    float _colliderScaleFactor = 1.25f;
};

/// For a run of items whose pictures are numbered.
class EpisodeItemsCreator final : public Component
{
private:
    void DeclareFields(FieldList& fields) override;

    Ref<Node> _itemsTransform;
    std::string _itemPrefix = "cat_";
    int _startItemNumber = 1;
    int _endItemNumber = 1;
    std::string _spriteFolderPath;
    float _colliderScaleFactor = 1.25f;
    Color _color;
};
}
