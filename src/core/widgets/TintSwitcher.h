#pragma once

#include "core/Prelude.h"
#include "core/widgets/TintedGraphics.h"

namespace Vasker::Core
{
/// Gives every graphic on and under a node one of two colours.
///
/// | parent                     | that node; its own unless it says otherwise                                     |
/// | activeColor, inactiveColor | white and grey unless it says otherwise                                         |
/// | isActive                   | chooses between them while the switcher runs; when it stops, they look active   |
/// | useEnableState             | instead, they look active while it runs and inactive when it stops              |
class TintSwitcher final : public Component
{
public:
    /// Ignored with useEnableState.
    void SetActive(bool active);

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override { Show(_useEnableState || _isActive); }
    void OnDisable() override { Show(!_useEnableState); }

    void Show(bool looksActive) const { _graphics.SetColor(looksActive ? _activeColor : _inactiveColor); }

    Color _activeColor{1, 1, 1, 1};
    Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    bool _isActive = true;
    bool _useEnableState = false;
    Ref<Node> _parent;
    TintedGraphics _graphics;
};
}
