/*
 * Answers taps on scenery: Start subscribes to them, OnClicked starts PlayTap unless one is
 * running, and PlayTap sets off the animation and lets the derived class add its part, here a
 * sound message.
 */
#include "episode/items/DecorViewInteractable.h"

#include "core/extensions/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<DecorViewInteractableWithSound> Registration;
}

void DecorViewInteractableBase::Start()
{
    _animator = HostObject().GetComponentInChildren<Animator>();
    TapsHandler().Clicked().Subscribe([this] { OnClicked(); }).AddTo(Disposable());
}

void DecorViewInteractableBase::OnClicked()
{
    if (!_isPlaying)
        PlayTap().AddTo(Disposable());
}

Task<> DecorViewInteractableBase::PlayTap()
{
    _isPlaying = true;
    // Resets the flag however the coroutine ends, also when it is dropped halfway, or the view
    // would ignore taps from then on.
    const ScopeExit becomeIdle{[this] { _isPlaying = false; }};

    if (_animator)
        _animator->Play("Tap");
    OnAnimBegin();
    // The clip's length is read a frame after Play, so that it is that of "Tap".
    co_await NextFrame();
    if (_animator)
        co_await Delay(CurrentClipDuration(*_animator));
}

void DecorViewInteractableWithSound::DeclareFields(FieldList& fields)
{
    TappableView::DeclareFields(fields);
    fields.Add("entity", _entity);
}

void DecorViewInteractableWithSound::OnAnimBegin()
{
    _messageBroker->Publish(MessageInteractableSoundTapped{ID(), _entity});
}
}
