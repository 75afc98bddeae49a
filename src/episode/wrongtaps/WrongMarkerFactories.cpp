/*
 * Maps a marker type to its template's address and to its behaviour, and publishes the two
 * factories through a static pointer. View and behaviour are chosen by separate switches, so a new
 * type needs a case in both.
 */
#include "episode/wrongtaps/WrongMarkerFactories.h"

#include "engine/scene/Template.h"

namespace Vasker::Episode
{
std::string_view WrongMarkerViewFactory::GetAddress(WrongMarkerType type)
{
    switch (type)
    {
    case WrongMarkerType::Default:
        return DEFAULT_ADDRESS;
    case WrongMarkerType::CircleDecreasing:
    case WrongMarkerType::CircleIncreasing:
        return CIRCLE_ADDRESS;
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    ThrowUnknown(type);
}

Ref<WrongMarker> WrongMarkerViewFactory::Create() const
{
    const Ref<Template> marker = _assets.GetAsset<Template>(Address());
    return marker ? marker->Root().GetComponent<WrongMarker>() : nullptr;
}

std::unique_ptr<WrongMarkerBehaviour> WrongMarkerBehaviourFactory::Create(WrongMarkerType type) const
{
    switch (type)
    {
    case WrongMarkerType::Default:
        return std::make_unique<WrongMarkerDefault>();
    case WrongMarkerType::CircleDecreasing:
        return std::make_unique<WrongMarkerDecrease>();
    case WrongMarkerType::CircleIncreasing:
        return std::make_unique<WrongMarkerIncrease>();
    }
    ThrowUnknown(type);
}

WrongMarkerProvider::WrongMarkerProvider(const WrongMarkerViewFactory& views,
                                         const WrongMarkerBehaviourFactory& behaviours)
    : _views{views}, _behaviours{behaviours}
{
    // The newest provider wins, even if an older one has not been disposed yet.
    _current = this;
}

void WrongMarkerProvider::Dispose()
{
    // An older provider disposed late must not clear the pointer that a newer one has set.
    if (_current == this)
        _current = nullptr;
}
}
