/*
 * Finds, creates and keeps the services that are bound to it. Find turns a type into an entry,
 * here or else in the parents, and InstanceOf returns the kept instance or lets the binding's
 * provider make one, which may resolve its own dependencies the same way. Kept services join the
 * host's list once they are finished, so dependencies stand before their users, and disposal and
 * destruction walk it backwards. A sub-container has its own entries but stores bindings and
 * services in its host. Bindings come first, then Initialize, which closes the list to new ones,
 * then Dispose.
 */
#include "engine/di/Container.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/TypeName.h"
#include "engine/di/Injected.h"

#include <algorithm>
#include <map>

namespace Vasker::Engine
{
using Detail::Contract;
using Detail::Instance;
using Detail::Provider;
using Detail::Steps;
using Detail::TypeKey;

void Detail::ThrowUnusedArgument(const TypeKey& constructed, std::size_t index)
{
    throw ContainerError{fmt::format("No parameter of {} takes its extra argument {}", constructed.Name(), index + 1)};
}

// Makes this the innermost link and remembers the one before, which the destructor puts back. The
// chain lives in the root, so it runs on when creation crosses from one container to another.
Container::ChainLink::ChainLink(Container& container, const TypeKey& type)
    : _innermost{container._root._chain}, _outer{std::exchange(_innermost, this)}, _type{&type}
{
}

Container::ChainLink::ChainLink(Container& container, const Component& component)
    : _innermost{container._root._chain}, _outer{std::exchange(_innermost, this)}, _component{&component}
{
}

Container::ChainLink::~ChainLink()
{
    _innermost = _outer;
}

std::string Container::ChainLink::Text() const
{
    const std::string name =
        _type ? _type->Name()
              : fmt::format("{} on \"{}\"", TypeName(typeid(*_component)), _component->HostObject().Name());
    return fmt::format("{}{} -> ", _outer ? _outer->Text() : "", name);
}

Container::Container(Scene* scene, Container* parent)
    : _scene{scene}, _parent{parent}, _root{parent ? parent->_root : *this}, _host{*this}
{
    AddStartingBindings();
}

// Makes a sub-container, which looks types up on its own but leaves ownership to the host.
Container::Container(Container& parent, Container& host)
    : _scene{parent._scene}, _parent{&parent}, _root{parent._root}, _host{host}
{
    AddStartingBindings();
}

Container::~Container()
{
    Dispose();
    Expire();
    for (const auto& subContainer : _subContainers)
        subContainer->Expire();

    while (!_services.empty())
    {
        // Taken off the list first, so the list no longer holds a service whose destructor is
        // running.
        const Service service = std::move(_services.back());
        _services.pop_back();
        if (service.Source)
        {
            // The binding shares the instance, and the provider may hold it too, as in
            // AddInstance. Both let go here, so that a service nobody else owns is destroyed in
            // this turn, before the services it depends on.
            service.Source->_instance.reset();
            service.Source->_provide = nullptr;
        }
    }
}

void Container::AddStartingBindings()
{
    BindInstance<Container>(*this);
    if (!_parent)
        return;

    // By index, because a sub-container's copies join the list that they are taken from.
    const auto& inherited = _parent->_host._bindings;
    for (std::size_t index = 0, count = inherited.size(); index < count; ++index)
    {
        const Binding& original = *inherited[index];
        // The host's list also holds the bindings of its sub-containers, hence the check of the
        // owner.
        if (original._container != _parent || !original._isCopiedIntoChildren)
            continue;
        Binding& copy = Add(original._contracts, original._steps, original._provide);
        // The copy flag is not passed on, which limits copying to direct children.
        copy._creation = original._creation;
        copy._initializationOrder = original._initializationOrder;
    }
}

Container& Container::AddSubContainer()
{
    // A sub-container of a sub-container gets the same host, so one list owns them all.
    return *_host._subContainers.emplace_back(std::unique_ptr<Container>{new Container{*this, _host}});
}

Binding& Container::Store(std::span<const Contract> contracts, Steps steps, Provider provide)
{
    if (_host._isInitialized)
        Fail(*contracts.front().Type, "can't be bound once its container is initialised");
    Binding& binding =
        *_host._bindings.emplace_back(std::unique_ptr<Binding>{new Binding{contracts, steps, std::move(provide)}});
    // Dependencies are later resolved from this container, even if a child asks for the service.
    binding._container = this;
    return binding;
}

Binding& Container::Add(std::span<const Contract> contracts, Steps steps, Provider provide)
{
    Binding& binding = Store(contracts, steps, std::move(provide));
    for (const Contract& contract : contracts)
    {
        std::vector<Entry>& entries = _entries[contract.Type].Bindings;
        // An interface that is named twice gets one entry, or OnlyOne would report it as bound
        // twice.
        if (entries.empty() || entries.back().Source != &binding)
            entries.push_back({&binding, contract.Cast});
    }
    return binding;
}

Binding& Container::AddInstance(std::span<const Contract> contracts, Steps steps, Instance instance)
{
    Binding& binding = Add(contracts, steps, [instance = std::move(instance)](Container&) { return instance; });
    // It exists already, so it is older than whatever is created from now on.
    InstanceOf(binding);
    return binding;
}

// Binds the decorator normally under its own class, but under the interface only as a decorator,
// so the binding it wraps stays the only plain one.
Binding& Container::AddDecorator(std::span<const Contract> contracts, Steps steps, Provider provide)
{
    Binding& binding = Add(contracts.first(1), steps, std::move(provide));
    _entries[contracts.back().Type].Decorators.push_back({&binding, contracts.back().Cast});
    return binding;
}

// The newest decorator hides the plain bindings and the earlier decorators. The span points into
// the entries, so it must not be used after a further binding is added.
std::span<const Container::Entry> Container::OwnEntries(const TypeKey& type) const
{
    const auto found = _entries.find(&type);
    if (found == _entries.end())
        return {};
    const auto& [bindings, decorators] = found->second;
    return decorators.empty() ? std::span{bindings} : std::span{decorators}.last(1);
}

Container::Entry Container::OnlyOne(std::span<const Entry> entries, const TypeKey& type) const
{
    if (entries.size() != 1)
        Fail(type, entries.empty() ? "is not bound" : fmt::format("is bound {} times", entries.size()));
    return entries.front();
}

// The nearest container that has the type decides. Two bindings there are an error, even if a
// parent has exactly one.
std::optional<Container::Entry> Container::Find(const TypeKey& type) const
{
    if (const std::span<const Entry> own = OwnEntries(type); !own.empty())
        return OnlyOne(own, type);
    return _parent ? _parent->Find(type) : std::nullopt;
}

Container::Entry Container::Require(const TypeKey& type) const
{
    const std::optional<Entry> entry = Find(type);
    return entry ? *entry : OnlyOne({}, type);
}

std::vector<Container::Entry> Container::FindAll(const TypeKey& type, Lookup lookup) const
{
    std::vector<Entry> entries;
    for (const Container* source = this; source; source = lookup == Lookup::WithParents ? source->_parent : nullptr)
        std::ranges::copy(source->OwnEntries(type), std::back_inserter(entries));
    return entries;
}

// Looks below the newest decorator. With two of them, depth 2 gives the second, 1 the first, and 0
// the plain binding, which must then be the only one.
void* Container::FindDecorated(const TypeKey& type, std::size_t depth)
{
    const Entries& entries = _entries[&type];
    return Borrow(depth > 0 ? Entry{entries.Decorators[depth - 1]} : OnlyOne(entries.Bindings, type));
}

void* Container::Borrow(const Entry& entry)
{
    Binding& binding = *entry.Source;
    const Instance instance = InstanceOf(binding);
    // Nobody else owns a transient that is asked for by reference, so without this it would be
    // gone on return. It stays with the container that was asked, not the one that bound it.
    if (binding._creation == Binding::Creation::Transient)
        Keep(binding, instance.Pointer);
    return entry.Cast(instance.Pointer.get());
}

std::shared_ptr<void> Container::Share(const Entry& entry)
{
    const Instance instance = InstanceOf(*entry.Source);
    // Shares ownership of the whole object but points to the wanted base. A borrowed instance has
    // no owner, so neither has the result.
    return {instance.Pointer, entry.Cast(instance.Pointer.get())};
}

Ref<Object> Container::ResolveObject(const TypeKey& type)
{
    const Instance instance = InstanceOf(*Require(type).Source);
    if (!instance.Checked)
        Fail(type, "is asked for as a Ref, but is not bound as one");
    return *instance.Checked;
}

Instance Container::InstanceOf(Binding& binding)
{
    if (binding._creation == Binding::Creation::Transient)
        return CreateInstance(binding);

    if (!binding._instance)
    {
        // Stored before Keep, which looks at it to tell a kept instance from a transient.
        binding._instance = CreateInstance(binding);
        binding._container->Keep(binding, binding._instance->Pointer);
    }
    // A component or asset can be destroyed while its binding still points to it, so this is
    // checked on every request.
    if (binding._instance->Checked && !*binding._instance->Checked)
        Fail(binding.Class(), "has been destroyed");
    return *binding._instance;
}

Instance Container::CreateInstance(Binding& binding)
{
    if (binding._container->_host._isDisposed)
        Fail(binding.Class(), "can't be created once its container is disposed");
    // If A needs B and B needs A, the second request for A ends here, with "A depends on itself: A
    // -> B -> A".
    if (binding._isBeingCreated)
        Fail(binding.Class(), "depends on itself");

    // The inner scope takes the link off the chain before the check below, or Fail would name the
    // class twice. The flag is cleared even when the provider throws, so a later request can try
    // again.
    Instance instance = [&] {
        const ChainLink link{*this, binding.Class()};
        binding._isBeingCreated = true;
        const ScopeExit done{[&binding] { binding._isBeingCreated = false; }};
        return binding._provide(*binding._container);
    }();
    if (!instance.Pointer.get())
        Fail(binding.Class(), "is bound, but none was found");
    return instance;
}

void Container::Keep(Binding& binding, std::shared_ptr<void> service)
{
    const Detail::Upcast cast = binding._steps.Disposable;
    auto* disposable = cast ? static_cast<IDisposable*>(cast(service.get())) : nullptr;
    // A transient records no binding, so the destructor has only this share of it to release.
    _host._services.push_back({std::move(service), disposable, binding._instance ? &binding : nullptr});
}

void Container::Fail(const TypeKey& type, std::string_view problem) const
{
    const std::string name = type.Name();
    if (!_root._chain)
        throw ContainerError{fmt::format("{} {}", name, problem)};
    // The chain ends in an arrow, so the type itself completes it: "B is not bound: A -> B".
    throw ContainerError{fmt::format("{} {}: {}{}", name, problem, _root._chain->Text(), name)};
}

Ref<Node> Container::Instantiate(Node& source)
{
    return OwningScene().Instantiate(source, [this](Node& copy) { Inject(copy); });
}

Ref<Node> Container::Adopt(std::unique_ptr<Node> copy)
{
    return OwningScene().Adopt(std::move(copy), [this](Node& adopted) { Inject(adopted); });
}

// Does not ask for the container's own scene, so it also works where there is none.
Ref<Node> Container::Instantiate(Node& source, Node& parent)
{
    return Scene::Instantiate(source, parent, [this](Node& copy) { Inject(copy); });
}

void Container::Inject(Component& component)
{
    const ChainLink link{*this, component};
    Dependency::FillAll(component, *this);
}

void Container::Inject(Node& root)
{
    // Listed first, because a service created on the way may change the hierarchy.
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include))
    {
        // The Ref is empty if a service created for an earlier component has destroyed this one.
        if (component)
            Inject(*component);
    }
}

Scene& Container::OwningScene() const
{
    if (!_scene)
        throw ContainerError{"The container belongs to no scene"};
    return *_scene;
}

void Container::CreateEagerServices()
{
    // By index, because creating a service may bind further ones.
    for (std::size_t index = 0; index < _bindings.size(); ++index)
    {
        if (_bindings[index]->_creation == Binding::Creation::Eager)
            InstanceOf(*_bindings[index]);
    }
}

void Container::Initialize()
{
    // Comes before the flag is set, because Store refuses new bindings afterwards. A second call
    // gets only this far.
    CreateEagerServices();
    if (std::exchange(_isInitialized, true))
        return;

    std::multimap<int, const Binding*> byOrder;
    for (const auto& binding : _bindings)
    {
        if (binding->HasStepsToRun())
        {
            // Lazy services with steps are created here too, all of them before the first is
            // initialised. The list can't grow during this loop, since the flag is already set.
            InstanceOf(*binding);
            byOrder.emplace(binding->_initializationOrder, binding.get());
        }
    }
    // Needs the instances from the loop above: a binding without one gets no tick.
    StartTicks();

    for (const auto& [order, binding] : byOrder)
    {
        auto* service = binding->As<IContainerInitializable>(binding->_steps.Initializable);
        // A service may dispose the container while it initialises; the remaining ones are then
        // skipped.
        if (service && !_isDisposed)
            service->Initialize();
    }
}

void Container::StartTicks()
{
    for (const auto& binding : _bindings)
    {
        // The callback holds a bare pointer. It stays good because Dispose ends the ticks before
        // the destructor releases any service.
        if (auto* service = binding->As<ITickable>(binding->_steps.Tickable))
            FrameLoop::Current().On(FramePhase::Tick, [service] { service->Tick(); }).AddTo(_ticks);
        if (auto* service = binding->As<ILateTickable>(binding->_steps.LateTickable))
            FrameLoop::Current().On(FramePhase::LateTick, [service] { service->LateTick(); }).AddTo(_ticks);
    }
}

void Container::Dispose() noexcept
{
    // Set first, so that a service that disposes the container again does no harm, and nothing new
    // is created from here on.
    if (std::exchange(_isDisposed, true))
        return;
    _ticks.Dispose();
    // Newest first, so a service can still use its dependencies while it is disposed. The objects
    // themselves live on until the destructor.
    for (std::size_t index = _services.size(); index-- > 0;)
    {
        if (IDisposable* service = _services[index].Disposable)
            LogFailureOf([service] { service->Dispose(); });
    }
}
}
