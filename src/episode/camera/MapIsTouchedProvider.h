#pragma once

#include "engine/input/Input.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// Whether the player holds the field, as opposed to the HUD or a window.
class IMapIsTouchedProvider
{
public:
    virtual ~IMapIsTouchedProvider() = default;

    virtual bool IsMapTouched() const = 0;
    virtual void SetIsMapTouched(bool isTouched) = 0;

    /// Makes a press count wherever it landed.
    virtual void SetAlwaysTouchedOnAnyInput(bool isAlwaysTouched) = 0;
};

class MapIsTouchedProvider final : public IMapIsTouchedProvider
{
public:
    explicit MapIsTouchedProvider(const Input& input) : _input{input} {}

    bool IsMapTouched() const override { return _isTouched || (_isAlwaysTouched && _input.Primary().IsHeld); }
    void SetIsMapTouched(bool isTouched) override { _isTouched = isTouched; }
    void SetAlwaysTouchedOnAnyInput(bool isAlwaysTouched) override { _isAlwaysTouched = isAlwaysTouched; }

private:
    const Input& _input;
    bool _isTouched = false;
    bool _isAlwaysTouched = false;
};
}
