/*
 * Lends the image a shine material for the length of a sweep and gives its own back afterwards.
 * ShowBand stores that material on its first step, and HideBand returns it, both when a sweep ends
 * and when it is killed.
 */
#include "engine/animation/ShineEffect.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Vasker::Engine
{
namespace
{
const Registered<ShineEffect> Registration;
}

void ShineEffect::Play()
{
    _sweeping.Dispose();
    _image = HostObject().GetComponent<Image>();
    if (!IsRunning() || !_image)
        return;

    const auto hide = [this] { HideBand(); };
    const auto show = [this](float position) { ShowBand(position); };
    // Hiding comes before the pause, so that the image waits with its own material.
    _sweeping = Sequence(TweenValue(0.0f, 1.0f, _duration, show), Callback(hide), Interval(_loops ? _pause : 0s))
                    .WithEase(Ease::InOutSine)
                    .WithLoops(_loops ? Endless : 1)
                    .WithTarget(*_image)
                    .OnKill(hide)
                    .Play();
}

void ShineEffect::DeclareFields(FieldList& fields)
{
    fields.Add("color", _color).Add("width", _width).Add("degrees", _degrees);
    fields.Add("duration", _duration).Add("loop", _loops).Add("pause", _pause);
}

void ShineEffect::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<Image>();
}

void ShineEffect::OnEnable()
{
    if (_loops)
        Play();
}

void ShineEffect::ShowBand(float position)
{
    // Stored once a sweep; on later steps the current material is the shine itself.
    if (!_ownMaterial)
        _ownMaterial = _image->CurrentMaterial();
    _image->SetMaterial(Material::Shine(_color, _width, position, _degrees));
}

void ShineEffect::HideBand()
{
    // The exchange empties the store, so hiding twice, as after a kill during the pause, does
    // nothing more.
    if (const std::optional<Material> own = std::exchange(_ownMaterial, std::nullopt); own && _image)
        _image->SetMaterial(*own);
}
}
