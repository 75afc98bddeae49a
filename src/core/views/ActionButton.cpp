/*
 * Wires the button to the subclass: Awake settles which button it is, Start subscribes to its
 * clicks, and OnDestroy clears them.
 */
#include "core/views/ActionButton.h"

#include "core/messages/MessageBroker.h"
#include "core/messages/MessagePlacement.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/Fields.h"

namespace Vasker::Core
{
Ref<Button> ActionButton::Button() const
{
    return _button ? _button : HostObject().GetComponent<Vasker::Engine::Button>();
}

void ActionButton::DeclareFields(FieldList& fields)
{
    fields.Add("button", _button);
}

void ActionButton::Awake()
{
    _button = Button();
    OnAwakeHook();
}

void ActionButton::Start()
{
    const auto onClick = [this, &broker = SceneContainers::Of(*this).Resolve<IMessageBrokerService>()] {
        // Published first, so the message goes out before whatever Execute does.
        broker.Publish(MessageActionButton::Create(*this));
        Execute();
    };
    Button()->Clicked().Subscribe(onClick).AddTo(Lifetime());
}

void ActionButton::OnDestroy()
{
    // Unset when neither the field nor the node gave a button.
    if (_button)
        _button->RemoveClickHandlers();
    OnDestroyHook();
}
}
