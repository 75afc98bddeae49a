#pragma once

#include "episode/wrongtaps/WrongMarkerBehaviour.h"

namespace Vasker::Episode
{
/// Shows where a tap has found nothing. Switching it off kills its animation.
class WrongMarker final : public Component
{
public:
    void Play(std::shared_ptr<const WrongMarkerBehaviour> behaviour);

    /// Plays the last behaviour again, from its start.
    void PlayAppear();
    void SetLayer(std::string_view layer, int order);

private:
    void DeclareFields(FieldList& fields) override;
    void OnDisable() override { _sequence.Dispose(); }

    Ref<SpriteRenderer> _spriteRenderer;
    std::shared_ptr<const WrongMarkerBehaviour> _behaviour;
    Subscription _sequence;
};
}
