/*
 * Puts an episode's template into the scene and keeps its view as the current one. Prepare can
 * clone the template ahead, and Create takes that clone or else instantiates the template itself.
 * The root is then made the ground: it gets the components for touches and wrong taps, and its
 * sprite is sorted into the background.
 */
#include "episode/start/EpisodeViewFactory.h"

#include "core/errors/Errors.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "episode/camera/TouchProviderView.h"
#include "episode/wrongtaps/EpisodeWrongTapDetector.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
namespace
{
const Registered<EpisodeBack> Registration;
}

void EpisodeBack::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<BoxCollider2D>();
    HostObject().GetOrAddComponent<SpriteRenderer>();
    HostObject().GetOrAddComponent<EpisodeWrongTapDetector>();
    HostObject().GetOrAddComponent<TouchProviderView>();
}

void EpisodeViewFactory::Prepare(const IEpisodeSettings& episodeSettings)
{
    // An episode's copy has hundreds of nodes, which take milliseconds that the frame of its start can spare less.
    if (const Ref<Template> source = _assets.GetAsset<Template>(_addresses.PrefabName(episodeSettings)))
        _prepared = Copy{source, source->Root().Clone()};
}

Task<Ref<IEpisodeView>> EpisodeViewFactory::Create(SharedEpisodeSettings episodeSettings)
{
    // The old episode goes before the new template is looked up, so when that is not found, the
    // throw below leaves no current view.
    DestroyCurrent();

    const std::string name = _addresses.PrefabName(*episodeSettings);
    const Ref<Template> source = _assets.GetAsset<Template>(name);
    if (!source || !source->Root().GetComponent<IEpisodeView>())
        throw KeyNotFound{fmt::format("No template \"{}\" with an EpisodeView is loaded", name)};

    // Emptied whether or not the copy fits, so a copy made for another episode is dropped at the
    // end of this call.
    std::optional<Copy> prepared = std::exchange(_prepared, std::nullopt);
    // A copy prepared from template A is passed over when B is created. So is one whose template
    // has been released meanwhile: its reference is then empty and cannot equal `source`.
    const Ref<Node> root = prepared && prepared->Source.Get() == source.Get()
                               ? _container.Adopt(std::move(prepared->Root))
                               : _container.Instantiate(source->Root());
    _current = root->GetComponent<IEpisodeView>();
    SetUpBackground(*root);
    co_return _current;
}

void EpisodeViewFactory::DestroyCurrent()
{
    // `_current` is emptied first, so EpisodeViewCurrent no longer gives out a view that is about
    // to be destroyed.
    if (const Ref<IEpisodeView> old = std::exchange(_current, nullptr))
    {
        // It lasts until this frame has been drawn, and its props would stand on the new ground.
        old->HostObject().SetActive(false);
        old->HostObject().Destroy();
    }
}

void EpisodeViewFactory::SetUpBackground(Node& root)
{
    // Has to come first: it brings the components that the lines below dereference without a
    // check. Those that the template already has are kept.
    root.GetOrAddComponent<EpisodeBack>();
    _container.Inject(*root.GetComponent<TouchProviderView>());
    _container.Inject(*root.GetComponent<EpisodeWrongTapDetector>());

    SpriteRenderer& ground = *root.GetComponent<SpriteRenderer>();
    ground.SetSortingLayer("Background");
    ground.SetSortingOrder(-1);
}
}
