/*
 * Joins a model's remote and local statuses into one, and feeds the composite progress into the
 * local status. The joined properties are built on first request and then kept, since they need
 * Remote, which is null until a status check.
 */
#include "assets/content/ContentModel.h"

#include "engine/reactive/Combine.h"

namespace Vasker::Assets
{
namespace
{
using Status = IAssetsStatus::Status;

Status CombineStatuses(Status remote, Status local)
{
    if (remote == Status::Loaded && local == Status::Loaded)
        return Status::Loaded;
    // Remote Loaded with Local NotLoaded gives NotLoaded: bundles on the device are not enough.
    return remote == Status::Loading || local == Status::Loading ? Status::Loading : Status::NotLoaded;
}

float CombineProgress(float remote, float local)
{
    // Remote 0.4 and local 0.2 give 0.5. Remote 1 and local 0.5 would give 1.25, and are cut to 1.
    return std::clamp(remote + local * 0.5f, 0.0f, 1.0f);
}
}

ReadOnlyReactiveProperty<Status> GeneralAssetStatus::LoadStatus() const
{
    if (!_loadStatus)
    {
        _loadStatus =
            ToProperty(CombineLatest(_model.CheckedRemote().LoadStatus(), _model.Local.LoadStatus(), &CombineStatuses),
                       _following);
    }
    return *_loadStatus;
}

ReadOnlyReactiveProperty<float> GeneralAssetStatus::Progress() const
{
    if (!_progress)
    {
        _progress = ToProperty(
            CombineLatest(_model.CheckedRemote().Progress(), _model.Local.Progress(), &CombineProgress), _following);
    }
    return *_progress;
}

ContentModel::ContentModel(ContentID id, std::vector<ContentKeys> keys)
    : ID{std::move(id)}, Keys{std::move(keys)}, _localProgress{LocalCompositeProgress.OnProgressChanged().Subscribe(
                                                    [this](float mean) { Local.SetProgress(mean); })}
{
}

const AssetLoadStatus& ContentModel::CheckedRemote() const
{
    if (!Remote)
        throw std::logic_error{"The status of the content \"" + ID.ID + "\" has not been checked"};
    return *Remote;
}
}
