#pragma once

#include "assets/catalogue/AssetLoadStatus.h"
#include "assets/content/CompositeProgress.h"
#include "assets/content/ContentKeys.h"

namespace Vasker::Assets
{
class ContentModel;

/// A model's two statuses as one. Asking for it before the model's first status check throws.
class GeneralAssetStatus final : public IAssetsStatus
{
public:
    explicit GeneralAssetStatus(const ContentModel& model) : _model{model} {}

    /// Loaded when both are, and otherwise Loading when either is.
    ReadOnlyReactiveProperty<Status> LoadStatus() const override;

    /// The remote progress and half of the local one, up to 1.
    ReadOnlyReactiveProperty<float> Progress() const override;

private:
    const ContentModel& _model;
    mutable std::optional<ReadOnlyReactiveProperty<Status>> _loadStatus;
    mutable std::optional<ReadOnlyReactiveProperty<float>> _progress;
    mutable CompositeDisposable _following;
};

/// A group of assets that are wanted together, and how far they have come.
class ContentModel
{
public:
    ContentModel(ContentID id, std::vector<ContentKeys> keys);

    bool IsStatusUpdated() const { return ResourceLocations.has_value(); }

    /// Remote, or an error if the status has never been checked.
    const AssetLoadStatus& CheckedRemote() const;

    const ContentID ID;
    std::vector<ContentKeys> Keys;

    /// Those of all the key sets. Absent until the first status check.
    std::optional<std::vector<AssetLocation>> ResourceLocations;

    /// Whether the bundles are on the device. All models of one ID share it. Null until the first status check.
    std::shared_ptr<AssetLoadStatus> Remote;

    /// Whether the assets are loaded for an owner.
    AssetLoadStatus Local{AssetLoadStatus::UnknownSize, ""};
    GeneralAssetStatus General{*this};

    /// What it publishes becomes the progress of Local.
    CompositeProgress LocalCompositeProgress;

private:
    Subscription _localProgress;
};
}
