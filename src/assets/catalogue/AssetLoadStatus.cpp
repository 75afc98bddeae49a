/*
 * Derives the load state from the number of missing bytes and keeps the progress in step with it.
 */
#include "assets/catalogue/AssetLoadStatus.h"

#include <cmath>

namespace Vasker::Assets
{
AssetLoadStatus::AssetLoadStatus(std::int64_t downloadSize, std::string errorMessage)
    : DownloadSize{downloadSize}, ErrorMessage{std::move(errorMessage)}
{
    // UnknownSize is -1, so a check that failed counts as NotLoaded.
    SetStatus(downloadSize == 0 ? Status::Loaded : Status::NotLoaded);
}

void AssetLoadStatus::SetStatus(Status status)
{
    _loadStatus.Set(status);
    // Read again, because a subscriber may have set another.
    if (const Status latest = _loadStatus.Value(); latest != Status::Loading)
        _progress.Set(latest == Status::Loaded ? 1 : 0);
}

float AssetLoadStatus::DownloadSizeMegabytes() const
{
    // In the default rounding mode 2,500,000 bytes give 2, and 3,500,000 give 4.
    return static_cast<float>(std::llrint(static_cast<float>(DownloadSize) / 1e6f));
}
}
