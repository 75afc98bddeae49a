/*
 * Creates the locking canvas on first use, among the nodes that outlive the scenes.
 */
#include "windows/root/TouchLocker.h"

#include "engine/catalogue/Catalogue.h"
#include "engine/scene/SceneManager.h"

namespace Vasker::Windows
{
TouchLockerCanvas::TouchLockerCanvas(Catalogue& catalogue, SceneManager& scenes)
    : _catalogue{catalogue}, _scenes{scenes}
{
    // This creates the canvas at once and starts it unlocked, whatever state the prefab has.
    Unlock();
}

GraphicRaycaster& TouchLockerCanvas::Layer()
{
    if (!_raycaster)
    {
        Node& layer = _catalogue.RequiredPrefab("UIManagement/TouchLocker");
        _raycaster = _scenes.Persistent().Instantiate(layer)->GetComponent<GraphicRaycaster>();
    }
    return *_raycaster;
}
}
