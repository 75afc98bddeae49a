/*
 * Lets code that checks and downloads content work without knowing the model behind it. A plain
 * entity offers an ID and one list of keys, while a group offers several key sets and takes back
 * what a check finds. The decorator passes these calls on to a ContentModel, so that what is
 * written stays in the model after the decorator is gone.
 */
#pragma once

#include "assets/content/ContentModel.h"

#include <span>

namespace Vasker::Assets
{
/// Something that can be downloaded: the assets that have all of its keys.
class IContentEntity
{
public:
    virtual ~IContentEntity() = default;

    virtual Assets::ContentID ContentID() const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual bool InGame() const = 0;
};

/// The same for several key sets. Its status check gives it their locations and the status shared by its ID.
class IContentGroupEntity : public IContentEntity
{
public:
    // Empty, because a group is looked up set by set through ContentKeys, where each set has its
    // own merge mode.
    std::vector<std::string> Keys() const override { return {}; }
    virtual std::span<Assets::ContentKeys> ContentKeys() = 0;

    virtual const std::optional<std::vector<AssetLocation>>& ResourceLocations() const = 0;
    virtual void SetResourceLocations(std::vector<AssetLocation> locations) = 0;

    virtual void SetLoadStatus(std::shared_ptr<AssetLoadStatus>) {}
    virtual void SetProgress(float) {}
    virtual DownloadErrorCallback ErrorHandleOverride() const { return {}; }
};

class ContentModelContentGroupEntityDecorator final : public IContentGroupEntity
{
public:
    explicit ContentModelContentGroupEntityDecorator(std::shared_ptr<ContentModel> model) : _model{std::move(model)} {}

    Assets::ContentID ContentID() const override { return _model->ID; }
    bool InGame() const override { return true; }
    std::span<Assets::ContentKeys> ContentKeys() override { return _model->Keys; }

    const std::optional<std::vector<AssetLocation>>& ResourceLocations() const override
    {
        return _model->ResourceLocations;
    }

    void SetResourceLocations(std::vector<AssetLocation> locations) override
    {
        _model->ResourceLocations = std::move(locations);
    }

    void SetLoadStatus(std::shared_ptr<AssetLoadStatus> status) override { _model->Remote = std::move(status); }
    // Needs Remote, so SetLoadStatus must have given the model a status before.
    void SetProgress(float progress) override { _model->Remote->SetProgress(progress); }

private:
    std::shared_ptr<ContentModel> _model;
};
}
