#pragma once

#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// Base of the marks that call for attention for as long as their node is active.
class NotificationMarkView : public Component
{
public:
    /// Takes the whole mark away, not just this component.
    virtual void Destroy() { ForceDestroy(); }
    void ForceDestroy() { HostObject().DestroyImmediate(); }

protected:
    virtual void OnNotifyStart() = 0;
    virtual void OnNotifyEnd() = 0;

private:
    void OnEnable() final { OnNotifyStart(); }
    void OnDisable() final { OnNotifyEnd(); }
};
}
