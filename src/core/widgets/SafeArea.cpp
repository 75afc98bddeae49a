/*
 * Polls the display in each update and, when the safe area or the screen size differs from the
 * last one applied, turns the area into anchors of the node's rectangle. A simulated phone
 * replaces the display's area before that comparison, so a change of Sim shows at the next update.
 * A node without a rectangle is destroyed in Awake.
 */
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

/// As fractions of the screen.
struct SimulatedAreas
{
    Rect Portrait;
    Rect Landscape;
};

// Takes the widths of the covered strips, not corner positions: left and bottom first, then right
// and top.
Rect Inside(Vector2 screen, Vector2 leftAndBottom, Vector2 rightAndTop)
{
    return {leftAndBottom / screen, 1.0f - rightAndTop / screen};
}

/// From each phone's screen and what covers its edges, in the phone's own units.
std::optional<SimulatedAreas> AreasOf(SafeArea::SimDevice device)
{
    using enum SafeArea::SimDevice;
    switch (device)
    {
    case iPhoneX:
        // In portrait, y runs from 34 / 812, about 0.042, to 1 - 44 / 812, about 0.946.
        return {{Inside({375, 812}, {0, 34}, {0, 44}), Inside({812, 375}, {44, 21}, {44, 0})}};
    case iPhoneXsMax:
        return {{Inside({414, 896}, {0, 34}, {0, 44}), Inside({896, 414}, {44, 21}, {44, 0})}};
    case Pixel3XL_LSL:
        return {{Inside({1440, 2960}, {}, {0, 171}), Inside({2960, 1440}, {171, 0}, {})}};
    case Pixel3XL_LSR:
        return {{Inside({1440, 2960}, {}, {0, 171}), Inside({2960, 1440}, {}, {171, 0})}};
    // None ends here, and the empty result makes SafeAreaOf ask the display.
    default:
        return std::nullopt;
    }
}

Rect SafeAreaOf(const IDisplay& display)
{
    const std::optional<SimulatedAreas> simulated = AreasOf(SafeArea::Sim);
    if (!simulated)
        return display.SafeArea();

    const Vector2 screen{display.Size()};
    // A square screen counts as landscape.
    const Rect& area = screen.y > screen.x ? simulated->Portrait : simulated->Landscape;
    return {area.Min * screen, area.Max * screen};
}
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
    const Rect area = SafeAreaOf(display);
    const Vector2Int screen = display.Size();
    const bool hasChanged = area != _lastSafeArea || screen != _lastScreenSize;
    // A minimised window may have no size at all.
    if (!_panel || !hasChanged || screen.x <= 0 || screen.y <= 0)
        return;

    // Stored only when the area is really applied, so a change that was skipped for want of a size
    // is noticed again in the next update.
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

    // Anchors are fractions of the parent. On a screen 2000 high, an area from y = 100 to y = 1900
    // gives 0.05 and 0.95.
    _panel->SetAnchors(area.Min / screen, area.Max / screen);
    if (_logging)
    {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", HostObject().Name(),
                  area.Min.x, area.Min.y, area.Width(), area.Height(), screen.x, screen.y);
    }
}
}
