/*
 * Maps the world to the screen from the display's size and a cached main camera, searched for anew
 * only when a camera switch is noted.
 */
#include "engine/render/Viewer.h"

#include "engine/device/Display.h"
#include "engine/scene/SceneManager.h"

#include <glm/common.hpp>

namespace Vasker::Engine
{
Vector2 Viewer::ScreenSize() const
{
    return glm::max(_display.Size(), 1);
}

Affine Viewer::WorldToScreenMap(Vector2 center, float orthographicSize) const
{
    const Vector2 half = ScreenSize() * 0.5f;
    // On a screen 600 pixels high, a size of 5 gives 300 / 5 = 60 pixels per unit on both axes.
    const float scale = half.y / orthographicSize;
    return {{scale, 0}, {0, scale}, half - center * scale};
}

Affine Viewer::WorldToScreenMap() const
{
    return _main ? _main->WorldToScreenMap() : WorldToScreenMap({}, Camera::DefaultSize);
}

void Viewer::NoteCameraSwitched()
{
    // Set before the news goes out, so that listeners already find the new camera.
    _main = FindMainCamera();
    _changed.OnNext();
}

void Viewer::CheckScreenSize()
{
    // The exchange stores the new size, so a second check at that size stays silent.
    if (std::exchange(_announcedSize, ScreenSize()) != ScreenSize())
        _changed.OnNext();
}

Ref<Camera> Viewer::FindMainCamera() const
{
    for (const Scene* scene : _scenes.All())
    {
        for (const auto& root : scene->Roots())
        {
            for (const Ref<Camera>& camera : root->GetComponentsInChildren<Camera>())
            {
                if (camera && camera->IsRunning())
                    return camera;
            }
        }
    }
    return nullptr;
}
}
