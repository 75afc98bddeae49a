#pragma once

#include "data/events/OneTimeEventsProvider.h"
#include "lobby/Prelude.h"

// "Cluster" is what the saved game and the content call a chapter where its splash is meant.
namespace Vasker::Lobby
{
class MessageClusterArtPassed final : public IOneTimeEvent
{
public:
    /// From 1.
    explicit MessageClusterArtPassed(int chapterNumber) : _chapterNumber{chapterNumber} {}

    std::string ID() const override { return "Cluster" + std::to_string(_chapterNumber) + "Passed"; }

private:
    int _chapterNumber;
};

class IClusterArtMomentPolicy
{
public:
    virtual ~IClusterArtMomentPolicy() = default;

    /// Until the chapter's splash has been shown to its end.
    virtual bool NeedCluster(int seasonNumber) const = 0;
};

class ClusterArtMomentPolicy final : public IClusterArtMomentPolicy
{
public:
    explicit ClusterArtMomentPolicy(const IOneTimeEventsProvider& events) : _events{events} {}

    bool NeedCluster(int seasonNumber) const override
    {
        return !_events.IsCompleted(MessageClusterArtPassed{seasonNumber});
    }

private:
    const IOneTimeEventsProvider& _events;
};
}
