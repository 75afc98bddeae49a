#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "episode/Prelude.h"

#include <vector>

namespace Vasker::Episode
{
class ITapsHandler
{
public:
    virtual ~ITapsHandler() = default;

    virtual Observable<> Clicked() const = 0;
};

/// Takes a click that was no drag, and shares it with everything else under the finger but the episode's ground.
/// Each object gets it once, from the back to the front.
class TapsHandler final : public Component, public ITapsHandler, public IPointerClickHandler
{
public:
    /// In screen pixels, from the press to the release.
    static constexpr float MaxTapDistance = 20;

    Observable<> Clicked() const override { return _clicked.AsObservable(); }
    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShareWithOthers(const PointerEventData& event);

    Subject<> _clicked;
    /// Kept for its memory alone.
    std::vector<Ref<Node>> _hits;
    bool _isProcessing = false;
};
}
