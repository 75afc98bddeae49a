/*
 * Runs a behaviour's animation on the marker's own node and sprite. One subscription holds the
 * running sequence, so a replay or a disable ends the old one.
 */
#include "episode/wrongtaps/WrongMarker.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<WrongMarker> Registration;
}

void WrongMarker::Play(std::shared_ptr<const WrongMarkerBehaviour> behaviour)
{
    _behaviour = std::move(behaviour);
    PlayAppear();
}

void WrongMarker::PlayAppear()
{
    // Must come before CreateSequence, which may read the node's scale as its base.
    _sequence.Dispose();
    if (_behaviour)
        _sequence = _behaviour->CreateSequence(Transform(), _spriteRenderer).Play();
}

void WrongMarker::SetLayer(std::string_view layer, int order)
{
    _spriteRenderer->SetSortingLayer(layer);
    _spriteRenderer->SetSortingOrder(order);
}

void WrongMarker::DeclareFields(FieldList& fields)
{
    fields.Add("spriteRenderer", _spriteRenderer);
}
}
