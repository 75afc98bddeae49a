#pragma once

#include "core/views/DisposableBehaviour.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
class IEpisodeView
{
public:
    virtual ~IEpisodeView() = default;

    /// The episode's root.
    virtual Node& HostObject() const = 0;
    Node& Transform() const { return HostObject(); }
    virtual CompositeDisposable& Disposable() = 0;
};

/// Stands on the root of every episode's template, beside the ground's sprite and a collider that covers the map.
class EpisodeView final : public DisposableBehaviour, public IEpisodeView
{
public:
    using DisposableBehaviour::Transform;

    Node& HostObject() const override { return DisposableBehaviour::HostObject(); }
    CompositeDisposable& Disposable() override { return DisposableBehaviour::Disposable(); }
};
}
