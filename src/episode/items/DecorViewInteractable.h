#pragma once

#include "core/messages/MessageBroker.h"
#include "engine/async/Task.h"
#include "engine/di/Injected.h"
#include "episode/items/ItemMessages.h"
#include "episode/items/TappableView.h"

namespace Vasker::Engine
{
class Animator;
}

namespace Vasker::Episode
{
/// Base of the scenery that answers a tap with its animator's state "Tap". It ignores further taps meanwhile.
class DecorViewInteractableBase : public TappableView
{
protected:
    virtual void OnAnimBegin() = 0;

private:
    void Start() final;
    void OnClicked();
    Task<> PlayTap();

    Ref<Animator> _animator;
    bool _isPlaying = false;
};

/// Its ID is the address of the sound that it makes.
class DecorViewInteractableWithSound final : public DecorViewInteractableBase
{
private:
    void DeclareFields(FieldList& fields) override;
    void OnAnimBegin() override;

    Injected<IMessageBrokerService> _messageBroker{this};
    DecorInteractableEntity _entity = DecorInteractableEntity::Animal;
};
}
