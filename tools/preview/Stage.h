#pragma once

#include "engine/Engine.h"
#include "engine/catalogue/AssetSelection.h"
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/catalogue/Operation.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"

namespace Vasker::Preview
{
using namespace Engine;

/// An empty scene with a camera, on which packed content is shown without the game's services.
class Stage
{
public:
    Stage(Vector2Int screenSize, Color background);

    /// Shows the template of that name, or else the whole sheet that has the sprite of that name. A UI rectangle gets a
    /// canvas; anything else is fitted into view. Throws when there is neither.
    void Show(const std::string& name);

    void LookAt(Vector2 centre, float orthographicSize);

    /// Starts that state in every animator that has it.
    void Play(const std::string& state);
    void Wait(Seconds duration);

    /// Tints the box that takes the taps of each item red, and of each producer blue.
    void MarkGoals();

    Pixels Capture();

    /// The atlas pages that what is shown needs, with their bundles and sizes.
    std::string DescribePages() const;

private:
    std::size_t Find(const std::string& name) const;
    void ShowTemplate(const AssetLocation& location);
    void ShowSheet(const AssetLocation& location);
    void FitIntoView();

    SimulatedDevice _device;
    Vasker::Engine::Engine _engine;
    CatalogueIndex _index;
    std::size_t _entry = 0;
    OperationHandle _assets;
    Ref<Camera> _camera;
    Ref<Node> _subject;
};
}
