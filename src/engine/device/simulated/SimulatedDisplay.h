#pragma once

#include "engine/device/Display.h"

#include <memory>

namespace Vasker::Engine
{
/// A screen that nobody watches. It makes its context when it is first drawn on, so a run without pictures needs no GL.
class SimulatedDisplay final : public IDisplay
{
public:
    explicit SimulatedDisplay(Vector2Int size);
    ~SimulatedDisplay() override;

    Vector2Int Size() const override { return _size; }
    Rect SafeArea() const override { return {{0, _unsafeBottom}, {_size.x, static_cast<float>(_size.y) - _unsafeTop}}; }
    bool IsVisible() const override { return _isVisible; }
    bool IsOpening() const override { return _isOpening; }
    /// What its GL says once it has been drawn on; before that, what desktops' GLs say: yes. Never where it was told
    /// otherwise.
    bool TakesBlocks() const override;
    Vector2Int BeginDrawing() override;

    /// Waits until the picture is finished.
    void Present() override;

    void Resize(Vector2Int size) { _size = size; }
    void SetUnsafeMargins(float bottom, float top);

    /// Has every frame drawn, as on a real screen.
    void SetVisible(bool isVisible) { _isVisible = isVisible; }

    /// Stands for a screen whose window and GL are still being made.
    void SetOpening(bool isOpening) { _isOpening = isOpening; }

    /// Stands for a GL that cannot keep pictures in blocks, whatever its own can do.
    void RefuseBlocks() { _refusesBlocks = true; }

private:
    class Surface;

    Vector2Int _size;
    float _unsafeBottom = 0;
    float _unsafeTop = 0;
    bool _isVisible = false;
    bool _isOpening = false;
    bool _refusesBlocks = false;
    std::unique_ptr<Surface> _surface;
};
}
