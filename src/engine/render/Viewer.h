#pragma once

#include "engine/reactive/Subject.h"
#include "engine/render/Camera.h"

namespace Vasker::Engine
{
class IDisplay;
class SceneManager;

/// What a reader of places is about to look at.
enum class Sight
{
    /// All that lies on the screen, to draw it.
    Drawing,
    /// What a pointer can hit on the screen.
    Pointing,
    /// Anything, wherever it lies.
    Everywhere
};

/// What the screen shows of the world, and news of any change in that.
class Viewer
{
public:
    Viewer(const IDisplay& display, const SceneManager& scenes) : _display{display}, _scenes{scenes} {}

    /// In pixels, and at least one each way.
    Vector2 ScreenSize() const;

    /// The first running camera of the active scene, else of the persistent one.
    const Ref<Camera>& MainCamera() const { return _main; }

    /// For a view around `center` that is twice `orthographicSize` high.
    Affine WorldToScreenMap(Vector2 center, float orthographicSize) const;

    /// The main camera's. Without one, the world is seen as by a new camera at its origin.
    Affine WorldToScreenMap() const;

    /// A camera has moved, zoomed, started or stopped, or the screen has another size.
    Observable<> Changed() const { return _changed.AsObservable(); }

    /// Comes just before places are read for the screen, so that what was left undone while out of view can be done.
    Observable<Sight> Looking() const { return _looking.AsObservable(); }

    void NoteCameraMoved() { _changed.OnNext(); }
    void NoteLooking(Sight sight) { _looking.OnNext(sight); }
    void NoteCameraSwitched();
    void CheckScreenSize();

private:
    Ref<Camera> FindMainCamera() const;

    const IDisplay& _display;
    const SceneManager& _scenes;
    Ref<Camera> _main;
    Vector2 _announcedSize = ScreenSize();
    Subject<> _changed;
    Subject<Sight> _looking;
};
}
