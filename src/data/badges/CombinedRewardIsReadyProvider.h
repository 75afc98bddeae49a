#pragma once

#include "data/badges/IFeatureRewardIsReadyProvider.h"
#include "engine/di/Lifecycle.h"

namespace Vasker::Data
{
/// A flag that is true while that of any of some features is, until it is disposed.
class CombinedRewardIsReadyProvider : public virtual IFeatureRewardIsReadyProvider, public IDisposable
{
public:
    ReadOnlyReactiveProperty<bool> IsAnyRewardReadyToClaim() const override { return _isAnyReady; }
    void Dispose() override { _scope.Dispose(); }

protected:
    explicit CombinedRewardIsReadyProvider(const std::vector<const IFeatureRewardIsReadyProvider*>& features);

private:
    CompositeDisposable _scope;
    ReadOnlyReactiveProperty<bool> _isAnyReady;
};

/// Base of a tab's flag that is made of those of all its features.
template <class TLobby>
class TabRewardIsReadyProvider : public CombinedRewardIsReadyProvider, public ITabFeatureRewardIsReadyProvider<TLobby>
{
protected:
    explicit TabRewardIsReadyProvider(const std::vector<ISingleFeatureRewardIsReadyProvider<TLobby>*>& features)
        : CombinedRewardIsReadyProvider{{features.begin(), features.end()}}
    {
    }
};

template <class TLobby, class TPanel>
class PanelFeatureRewardIsReadyProvider : public CombinedRewardIsReadyProvider,
                                          public IPanelFeatureRewardIsReadyProvider<TLobby, TPanel>
{
public:
    explicit PanelFeatureRewardIsReadyProvider(
        const std::vector<ISingleFeatureRewardIsReadyProvider<TLobby, TPanel>*>& features)
        : CombinedRewardIsReadyProvider{{features.begin(), features.end()}}
    {
    }
};
}
