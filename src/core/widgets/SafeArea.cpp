#include "core/widgets/SafeArea.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<SafeArea> Registration;
}

void SafeArea::DeclareFields(FieldList& fields)
{
    fields.Add("ConformX", _conformX).Add("ConformY", _conformY).Add("Logging", _logging);
}

void SafeArea::Awake()
{
    _panel = Transform().Rectangle();
    if (_panel)
        return Refresh();

    Log::Error("Cannot apply safe area - no RectTransform found on {}", HostObject().Name());
    HostObject().Destroy();
}

void SafeArea::Refresh()
{
    const IDisplay& display = CurrentEngine().Device().Display();
    const Rect area = display.SafeArea();
    const Vector2Int screen = display.Size();
    const bool hasChanged = area != _lastSafeArea || screen != _lastScreenSize;
    // A minimised window may have no size at all.
    if (!_panel || !hasChanged || screen.x <= 0 || screen.y <= 0)
        return;

    _lastSafeArea = area;
    _lastScreenSize = screen;
    Apply(area, Vector2{screen});
}

void SafeArea::Apply(Rect area, Vector2 screen) const
{
    if (!_conformX)
        area = {{0, area.Min.y}, {screen.x, area.Max.y}};
    if (!_conformY)
        area = {{area.Min.x, 0}, {area.Max.x, screen.y}};

    _panel->SetAnchors(area.Min / screen, area.Max / screen);
    if (_logging)
    {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", HostObject().Name(),
                  area.Min.x, area.Min.y, area.Width(), area.Height(), screen.x, screen.y);
    }
}
}
