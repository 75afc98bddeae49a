#pragma once

#include "data/Prelude.h"
#include "engine/reactive/ReactiveProperty.h"

// The flags behind the lobby's badges. The place of a badge is a type, so that a container can gather its flags.
namespace Vasker::Data
{
struct ILobbyTabFeature
{
};

struct LobbyCollectionTabFeature final : ILobbyTabFeature
{
};

struct LobbyTabFeatureTasks final : ILobbyTabFeature
{
};

struct IPanelFeature
{
};

struct DailyTasksFeature final : IPanelFeature
{
};

struct WeeklyTasksFeature final : IPanelFeature
{
};

class IFeatureRewardIsReadyProvider
{
public:
    virtual ~IFeatureRewardIsReadyProvider() = default;

    virtual ReadOnlyReactiveProperty<bool> IsAnyRewardReadyToClaim() const = 0;
};

/// The flag of one feature on a panel of a tab, which counts for the tab too.
template <std::derived_from<ILobbyTabFeature> TLobby, class TPanel = void>
class ISingleFeatureRewardIsReadyProvider : public virtual ISingleFeatureRewardIsReadyProvider<TLobby>
{
    static_assert(std::derived_from<TPanel, IPanelFeature>);
};

/// The flag of one feature of a tab.
template <std::derived_from<ILobbyTabFeature> TLobby>
class ISingleFeatureRewardIsReadyProvider<TLobby> : public virtual IFeatureRewardIsReadyProvider
{
};

/// The flag of a whole tab.
template <class TLobby = void>
class ITabFeatureRewardIsReadyProvider;

/// That of any tab.
template <>
class ITabFeatureRewardIsReadyProvider<> : public virtual IFeatureRewardIsReadyProvider
{
};

template <std::derived_from<ILobbyTabFeature> TLobby>
class ITabFeatureRewardIsReadyProvider<TLobby> : public ITabFeatureRewardIsReadyProvider<>
{
};

/// The flag of a whole panel.
template <class TLobby = void, class TPanel = void>
class IPanelFeatureRewardIsReadyProvider;

/// That of any panel.
template <>
class IPanelFeatureRewardIsReadyProvider<> : public virtual IFeatureRewardIsReadyProvider
{
};

template <std::derived_from<ILobbyTabFeature> TLobby, std::derived_from<IPanelFeature> TPanel>
class IPanelFeatureRewardIsReadyProvider<TLobby, TPanel> : public IPanelFeatureRewardIsReadyProvider<>
{
};
}
