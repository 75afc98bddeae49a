/*
 * Moves a component through waking, running, starting and destruction. RunIfDue holds the centre:
 * it works out whether the component should run, and acts only where that differs from the state
 * it last stored. Running brings frame subscriptions, which live in _whileRunning and go when it
 * stops.
 */
#include "engine/scene/Component.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"

namespace Vasker::Engine
{
void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    RunIfDue();
}

void Component::Destroy()
{
    _node->SceneOrThrow().Manager().DestroyLater(this);
}

void Component::DestroyImmediate()
{
    SceneManager& scenes = _node->SceneOrThrow().Manager();
    // Set before any callback, so an OnDisable or OnDestroy that destroys the component again
    // returns here. It also makes the RunIfDue below stop the component.
    if (std::exchange(_isDying, true))
        return;

    RunIfDue();
    Finish();
    Expire();
    scenes.FreeLater(_node->Remove(*this));
}

FieldList Component::Fields()
{
    FieldList fields;
    DeclareFields(fields.Add("enabled", _isEnabled));
    return fields;
}

void Component::NotifyFieldsChanged()
{
    OnFieldsChanged();
    RunIfDue();
}

void Component::WakeIfDue()
{
    if (_isAwake || _isDying || !_node->IsActiveInHierarchy())
        return;
    _isAwake = true;
    LogFailureOf([this] { Awake(); });
}

void Component::RunIfDue()
{
    const bool shouldRun = _isAwake && _isEnabled && !_isDying && _node->IsActiveInHierarchy();
    // Stored before the callbacks, so that an OnEnable that calls SetEnabled(false) finds the
    // component running and gets its OnDisable at once, nested in this call.
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;

    _node->NoteActivity();
    if (shouldRun)
    {
        SubscribeToFrames();
        LogFailureOf([this] { OnEnable(); });
    }
    else
    {
        LogFailureOf([this] { OnDisable(); });
        _whileRunning.Clear();
        // Stopping may itself have started it again, and what that subscribed has just been cleared.
        if (_isRunning)
            SubscribeToFrames();
    }
}

void Component::StartIfDue()
{
    // One that was stopped before its turn keeps _hasStarted false, and SubscribeToFrames queues
    // it again when it next runs.
    if (_isRunning && !std::exchange(_hasStarted, true))
        LogFailureOf([this] { Start(); });
}

void Component::Finish()
{
    if (std::exchange(_isAwake, false))
        LogFailureOf([this] { OnDestroy(); });
    _whileRunning.Dispose();
    _lifetime.Dispose();
}

void Component::SubscribeToFrames()
{
    if (!_hasStarted)
        _node->SceneOrThrow().Manager().StartLater(this);

    const auto subscribe = [this]<class Interface>(FramePhase phase, void (Interface::*step)()) {
        if (auto* self = dynamic_cast<Interface*>(this))
        {
            // Subscribed before Start has come, so the steps are skipped until then.
            _whileRunning.Add(FrameLoop::Current().On(phase, [this, self, step] {
                if (_hasStarted)
                    (self->*step)();
            }));
        }
    };
    subscribe(FramePhase::Update, &IUpdatable::Update);
    subscribe(FramePhase::LateUpdate, &ILateUpdatable::LateUpdate);
}
}
