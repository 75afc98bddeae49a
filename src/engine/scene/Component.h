#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Subscription.h"

namespace Vasker::Engine
{
class Dependency;
class FieldList;
class Node;

/// A component with this interface is called in every frame in which it runs, once it has started.
class IUpdatable
{
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

/// The same, after the frame's waits, tweens and animators.
class ILateUpdatable
{
public:
    virtual ~ILateUpdatable() = default;
    virtual void LateUpdate() = 0;
};

/// A piece of behaviour or data on a node, which owns it.
///
/// It wakes when its node is first active in a scene, and runs while the node is active and it is enabled. A
/// component of a template never wakes. A failure in any of the callbacks is logged and harms no other component.
class Component : public Object
{
public:
    Node& HostObject() const { return *_node; }

    /// The same node, where it is meant as a place.
    Node& Transform() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return _isRunning; }

    /// Ends when the component is destroyed, right after OnDestroy.
    CompositeDisposable& Lifetime() { return _lifetime; }

    /// Cleared each time the component stops running, right after OnDisable.
    CompositeDisposable& WhileRunning() { return _whileRunning; }

    /// Takes the component off its node at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// "enabled" and the declared fields. Whoever writes through them calls NotifyFieldsChanged afterwards.
    FieldList Fields();
    void NotifyFieldsChanged();

protected:
    Component() = default;

    virtual void DeclareFields(FieldList&) {}

    /// Gives the node whatever else this component needs on it, with GetOrAddComponent.
    virtual void AddRequiredComponents() {}

    /// The fields were read, cloned or animated. Also comes in templates, and before Awake.
    virtual void OnFieldsChanged() {}

    /// Everything that becomes active together wakes before any of it is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, in the first Start phase in which the component runs.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Only for a component that woke. Everything destroyed along with it can still be used.
    virtual void OnDestroy() {}

    // These come only while the component runs.

    /// The node or one above it has got another parent.
    virtual void OnParentChanged() {}

    /// A child was added, removed, moved in the order, shown or hidden.
    virtual void OnChildrenChanged() {}

    /// The node's RectTransform has a new size or pivot.
    virtual void OnRectChanged() {}

    /// The same has happened to a child's.
    virtual void OnChildRectChanged() {}

    /// The node's place in the world has changed. Only after Node::WatchMoves.
    virtual void OnMoved() {}

private:
    friend Dependency;
    friend Node;
    friend class RectTransform;
    friend class SceneManager;

    void WakeIfDue();
    void RunIfDue();
    void StartIfDue();
    void Finish();
    void SubscribeToFrames();

    Node* _node = nullptr;
    Dependency* _firstDependency = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isDying = false;
    CompositeDisposable _lifetime;
    CompositeDisposable _whileRunning;
};
}
