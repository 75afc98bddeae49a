#pragma once

#include "engine/base/Math.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// In world units.
class IMapSizeProvider
{
public:
    virtual ~IMapSizeProvider() = default;

    virtual Vector2 MapSize() const = 0;
    virtual void SetMapSize(Vector2 size) = 0;

    /// The most that the camera may show at once. Setting 0 stands for the whole map.
    virtual Vector2 MapSizeVisibleByCamera() const = 0;
    virtual void SetMapSizeVisibleByCamera(Vector2 size) = 0;
};

class MapSizeProvider final : public IMapSizeProvider
{
public:
    Vector2 MapSize() const override { return _mapSize; }
    void SetMapSize(Vector2 size) override { _mapSize = size; }
    Vector2 MapSizeVisibleByCamera() const override;
    void SetMapSizeVisibleByCamera(Vector2 size) override { _visibleSize = size; }

private:
    Vector2 _mapSize{20, 30};
    Vector2 _visibleSize{};
};
}
