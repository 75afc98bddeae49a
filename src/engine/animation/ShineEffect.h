#pragma once

#include "engine/base/Seconds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Vasker::Engine
{
class Image;

/// Sweeps a band of light over the image on its node, which has its own material again after each sweep.
///
/// With `loop` it sweeps whenever it runs, `pause` seconds apart.
class ShineEffect final : public Component
{
public:
    /// Starts a sweep, in place of one under way. Does nothing unless the component runs.
    void Play();

private:
    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnEnable() override;
    void OnDisable() override { _sweeping.Dispose(); }

    void ShowBand(float position);
    void HideBand();

    Color _color{1, 1, 1, 0.7f};
    float _width = 0.35f;
    float _degrees = -30;
    Seconds _duration = 0.7s;
    bool _loops = false;
    Seconds _pause = 2s;

    Ref<Image> _image;
    std::optional<Material> _ownMaterial;
    Subscription _sweeping;
};
}
