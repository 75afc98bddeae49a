#pragma once

#include "engine/ui/GraphicRaycaster.h"
#include "windows/Prelude.h"

namespace Vasker::Engine
{
class Catalogue;
class SceneManager;
}

namespace Vasker::Windows
{
/// One switch for the whole game, not a count: any Unlock releases it, whoever locked it. Raw pointer state stays
/// readable meanwhile.
class ITouchLocker
{
public:
    virtual ~ITouchLocker() = default;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual bool IsLocked() const = 0;
};

/// Locks by a clear canvas above everything else, which takes every pointer event.
class TouchLockerCanvas final : public ITouchLocker
{
public:
    TouchLockerCanvas(Catalogue& catalogue, SceneManager& scenes);

    void Lock() override { Layer().SetEnabled(true); }
    void Unlock() override { Layer().SetEnabled(false); }
    bool IsLocked() const override { return _raycaster && _raycaster->IsEnabled(); }

private:
    GraphicRaycaster& Layer();

    Catalogue& _catalogue;
    SceneManager& _scenes;
    Ref<GraphicRaycaster> _raycaster;
};
}
