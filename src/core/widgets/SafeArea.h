#pragma once

#include "core/Prelude.h"
#include "engine/scene/RectTransform.h"

namespace Vasker::Core
{
/// Keeps the anchors of its rectangle on the part of the screen that nothing of the device covers. Its parent should
/// fill the screen.
///
/// | ConformX, ConformY | false lets it reach the screen's edges on that axis |
/// | Logging            | writes a line for each change                       |
class SafeArea final : public Component, public IUpdatable
{
public:
    /// The last two are one phone, laid on its left and on its right side when it is wider than high.
    enum class SimDevice
    {
        None,
        iPhoneX,
        iPhoneXsMax,
        Pixel3XL_LSL,
        Pixel3XL_LSR
    };

    /// For a tool that tries a layout out: every safe area is then that phone's, in proportion to the screen.
    static inline SimDevice Sim = SimDevice::None;

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;
    void Update() override { Refresh(); }

    void Refresh();
    void Apply(Rect area, Vector2 screen) const;

    bool _conformX = true;
    bool _conformY = true;
    bool _logging = false;

    Ref<RectTransform> _panel;
    Rect _lastSafeArea;
    Vector2Int _lastScreenSize;
};
}
