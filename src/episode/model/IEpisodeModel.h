#pragma once

#include "data/episodes/EpisodeSettings.h"
#include "data/progress/Progress.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "episode/Prelude.h"

#include <span>

namespace Vasker::Data
{
class IEpisodeUserModel;
class ISearchedItemModel;
}

namespace Vasker::Episode
{
/// By item ID: the single items' in their saved order, then the producers'.
using ItemProgresses = ReadOnlyReactiveDictionary<std::string, Progress>;

/// The running episode.
class IEpisodeModel
{
public:
    virtual ~IEpisodeModel() = default;

    virtual const SharedEpisodeSettings& EpisodeSettings() const = 0;

    /// The single items, then those inside each producer. It stays the same when the episode is completed.
    virtual std::span<const std::shared_ptr<ISearchedItemModel>> ItemModelsIncludingInProducers() const = 0;
    virtual IEpisodeUserModel& EpisodeUserModel() const = 0;

    /// Empty before Initialize.
    virtual ItemProgresses Progresses() const = 0;

    /// Counts the items and starts watching them. If none is left to find, the episode is solved within the call.
    virtual void Initialize() = 0;

    /// It publishes nothing from then on.
    virtual void Dispose() = 0;
};

using SharedEpisodeModel = std::shared_ptr<IEpisodeModel>;

/// Whether every goal of it is complete.
bool IsSolved(const IEpisodeModel& episode);
}
