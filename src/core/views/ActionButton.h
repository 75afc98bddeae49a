#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace Vasker::Core
{
/// Base of the components that give the button on their node something to do. Each click is announced as a
/// MessageActionButton under the name of the subclass, and then executed.
///
/// The broker is that of the node's scene, so the button needs no injection.
class ActionButton : public Component
{
public:
    /// Also there before it wakes.
    Ref<Vasker::Engine::Button> Button() const;

protected:
    virtual void OnAwakeHook() {}
    virtual void OnDestroyHook() {}
    virtual void Execute() = 0;

    /// "button". An override calls it too.
    void DeclareFields(FieldList& fields) override;

private:
    void Awake() final;
    void Start() final;
    void OnDestroy() final;

    Ref<Vasker::Engine::Button> _button;
};
}
