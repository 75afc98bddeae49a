#pragma once

namespace Vasker::Engine
{
/// How many things of each kind exist right now. A figure that only grows is a leak. Frame thread only.
struct LiveCounts
{
    int Nodes = 0;
    int Tasks = 0;
    int Tweens = 0;
    int Subscriptions = 0;

    bool operator==(const LiveCounts&) const = default;
};

inline LiveCounts Live;
}
