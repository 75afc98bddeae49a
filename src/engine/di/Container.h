#pragma once

#include "engine/di/Binding.h"
#include "engine/di/Construction.h"
#include "engine/scene/Scene.h"

#include <unordered_map>

namespace Vasker::Engine
{
/// A binding is missing, ambiguous or circular. The text names the chain of classes that led to it.
class ContainerError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// Which containers a list of bindings is gathered from.
enum class Lookup
{
    WithParents,
    OwnOnly
};

/// Creates services, hands each what its constructor asks for, runs their lifecycle steps and owns them.
///
///     container.Bind<WindowsService, IWindowsService>();
///     container.Bind<RewardReceiver, IRewardReceiver>().Eager();
///
/// A class is constructed by its public constructor with the most parameters:
///
/// | Parameter            | Gets                                                              |
/// | T&, const T&         | the one binding of T in the nearest container that has any        |
/// | T                    | a copy of that                                                    |
/// | std::shared_ptr<T>   | a share in that                                                   |
/// | Ref<T>               | that, where it is a component or an asset                         |
/// | T*                   | that, or null when there is none                                  |
/// | std::vector<T*>      | every binding of T in binding order: the own, then the parents'   |
/// | Container&           | the container that holds the class's binding                      |
///
/// Extra arguments go before bindings: each is taken by the first parameter that it fits, and one left over is an
/// error. Services may be resolved while the installers still run.
class Container final : public Object, public ISceneServices
{
public:
    /// Both must outlive it. Without a scene it can instantiate only under a parent node.
    explicit Container(Scene* scene = nullptr, Container* parent = nullptr);

    /// Disposes the services if that has not happened, then frees them, newest first.
    ~Container() override;

    // Binding. A class is always found under its own name too.

    /// The extra arguments are kept, and copied into each instance.
    template <class T, class... Interfaces, class... Extras>
    Binding& Bind(Extras... extras)
    {
        const auto contracts = Detail::ContractsOf<T, Interfaces...>();
        // A plain function where it will do: a lambda inside a std::function costs compile time.
        if constexpr (sizeof...(Extras) == 0)
            return Add(contracts, Detail::StepsOf<T>, static_cast<Detail::Instance (*)(Container&)>(&Provide<T>));
        else
            return Add(contracts, Detail::StepsOf<T>,
                       [extras...](Container& own) { return Provide<T>(own, extras...); });
    }

    /// `create` takes the container and returns a unique_ptr or shared_ptr to a T.
    template <class T, class... Interfaces, class Factory>
    Binding& BindFactory(Factory create)
    {
        return Add(
            Detail::ContractsOf<T, Interfaces...>(), Detail::StepsOf<T>,
            [create = std::move(create)](Container& own) { return Detail::Instance{std::shared_ptr<T>{create(own)}}; });
    }

    /// The container takes a share in it, and runs its lifecycle steps.
    template <class T, class... Interfaces>
    Binding& BindInstance(std::type_identity_t<std::shared_ptr<T>> instance)
    {
        return AddInstance(Detail::ContractsOf<T, Interfaces...>(), Detail::StepsOf<T>, {std::move(instance)});
    }

    /// Something that outlives the container and whose lifecycle is its owner's business, such as a part of the device.
    template <class T, class... Interfaces>
    Binding& BindInstance(std::type_identity_t<T&> instance)
    {
        return AddInstance(Detail::ContractsOf<T, Interfaces...>(), {}, Detail::Instance::Borrowed(&instance));
    }

    /// A component or an asset.
    template <class T, class... Interfaces>
    Binding& BindInstance(const std::type_identity_t<Ref<T>>& instance)
    {
        return AddInstance(Detail::ContractsOf<T, Interfaces...>(), {}, Detail::Instance::Of(instance));
    }

    /// The first such component in the container's scene, active or not, looked for when first needed.
    template <class T, class... Interfaces>
    Binding& BindFromScene()
    {
        return Add(Detail::ContractsOf<T, Interfaces...>(), {}, [](Container& own) {
            return Detail::Instance::Of(own.OwningScene().FindComponent<T>(Inactive::Include));
        });
    }

    /// Whoever asks for Interface gets a Decorator, whose constructor gets this container's binding of it, made
    /// before or after this call. A later decorator wraps an earlier one.
    template <class Decorator, class Interface>
    Binding& Decorate()
    {
        const std::size_t depth = _entries[Detail::KeyOf<Interface>].Decorators.size();
        return AddDecorator(
            Detail::ContractsOf<Decorator, Interface>(), Detail::StepsOf<Decorator>, [depth](Container& own) {
                auto& inner = *static_cast<Interface*>(own.FindDecorated(*Detail::KeyOf<Interface>, depth));
                return Provide<Decorator>(own, inner);
            });
    }

    /// A child for bindings that this container must not see. They take part in this container's lifecycle as if
    /// they were its own.
    Container& AddSubContainer();

    // Resolving

    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Borrow(Require(*Detail::KeyOf<T>)));
    }

    /// Null when T is not bound.
    template <class T>
    T* TryResolve()
    {
        const std::optional<Entry> entry = Find(*Detail::KeyOf<T>);
        return entry ? static_cast<T*>(Borrow(*entry)) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> ResolveShared()
    {
        return std::static_pointer_cast<T>(Share(Require(*Detail::KeyOf<T>)));
    }

    template <class T>
    Ref<T> ResolveRef()
    {
        return ResolveObject(*Detail::KeyOf<T>).template As<T>();
    }

    template <class T>
    std::vector<T*> ResolveAll(Lookup lookup = Lookup::WithParents)
    {
        std::vector<T*> services;
        for (const Entry& entry : FindAll(*Detail::KeyOf<T>, lookup))
            services.push_back(static_cast<T*>(Borrow(entry)));
        return services;
    }

    /// Constructs a class that need not be bound. It is the caller's, lifecycle steps included.
    template <class T, class... Extras>
    std::unique_ptr<T> Create(Extras&&... extras)
    {
        const ChainLink link{*this, *Detail::KeyOf<T>};
        return std::unique_ptr<T>{Construct<T>(std::forward<Extras>(extras)...)};
    }

    // Components

    /// Clones `source` as a root of the container's scene. The copy is injected before it wakes.
    Ref<Node> Instantiate(Node& source);
    Ref<Node> Instantiate(Node& source, Node& parent);

    /// Takes a copy made earlier by Node::Clone as a root of the container's scene, as Instantiate would have.
    Ref<Node> Adopt(std::unique_ptr<Node> copy);

    /// Clones the node of `source` and gives the copy's component.
    template <std::derived_from<Component> T>
    Ref<T> Instantiate(T& source)
    {
        return Instantiate(source.HostObject())->template GetComponent<T>();
    }

    template <std::derived_from<Component> T>
    Ref<T> Instantiate(T& source, Node& parent)
    {
        return Instantiate(source.HostObject(), parent)->template GetComponent<T>();
    }

    /// Fills the component's Injected members.
    void Inject(Component& component);

    /// The same for every component on the node and under it.
    void Inject(Node& root);

    /// Throws when it has none.
    Scene& OwningScene() const;

    // Lifecycle

    void CreateEagerServices();

    /// Ends the binding. Creates the eager services and those with a step to run, initialises them and starts their
    /// ticks. A failure reaches the caller, and the remaining services are not initialised.
    void Initialize() override;

    /// Stops the ticks and disposes the services, newest first; a failure is logged. From then on the services that
    /// exist can still be resolved, but no more are created.
    void Dispose() noexcept override;

private:
    struct Entry
    {
        Binding* Source;
        Detail::Upcast Cast;
    };

    /// What is bound under one type.
    struct Entries
    {
        std::vector<Entry> Bindings;
        std::vector<Entry> Decorators;
    };

    struct Service
    {
        std::shared_ptr<void> Pointer;
        IDisposable* Disposable;
        Binding* Source;
    };

    /// Keeps a class in the chain that errors name while it is being constructed or injected.
    class ChainLink
    {
    public:
        ChainLink(Container& container, const Detail::TypeKey& type);
        ChainLink(Container& container, const Component& component);
        ChainLink(const ChainLink&) = delete;
        ~ChainLink();

        /// "A -> B -> " for the links up to this one.
        std::string Text() const;

    private:
        const ChainLink*& _innermost;
        const ChainLink* _outer;
        const Detail::TypeKey* _type = nullptr;
        const Component* _component = nullptr;
    };

    template <class T, class... Extras>
    T* Construct(Extras&&... extras)
    {
        using Supply = Detail::ArgumentSupply<Container, Extras...>;
        Supply supply{*this, std::forward<Extras>(extras)...};
        T* object = Detail::Construct<T>(supply, std::make_index_sequence<Detail::ParameterCount<T, Supply>()>{});
        if constexpr (sizeof...(Extras) > 0)
        {
            std::unique_ptr<T> guard{object};
            supply.ThrowIfAnyIsUnused(*Detail::KeyOf<T>);
            guard.release();
        }
        return object;
    }

    template <class T, class... Extras>
    static Detail::Instance Provide(Container& own, Extras&... extras)
    {
        return {std::shared_ptr<T>{own.Construct<T>(extras...)}};
    }

    Container(Container& parent, Container& host);
    void AddStartingBindings();

    Binding& Store(std::span<const Detail::Contract> contracts, Detail::Steps steps, Detail::Provider provide);
    Binding& Add(std::span<const Detail::Contract> contracts, Detail::Steps steps, Detail::Provider provide);
    Binding& AddInstance(std::span<const Detail::Contract> contracts, Detail::Steps steps, Detail::Instance instance);
    Binding& AddDecorator(std::span<const Detail::Contract> contracts, Detail::Steps steps, Detail::Provider provide);

    std::optional<Entry> Find(const Detail::TypeKey& type) const;
    std::vector<Entry> FindAll(const Detail::TypeKey& type, Lookup lookup) const;
    void* FindDecorated(const Detail::TypeKey& type, std::size_t depth);
    std::span<const Entry> OwnEntries(const Detail::TypeKey& type) const;
    Entry OnlyOne(std::span<const Entry> entries, const Detail::TypeKey& type) const;
    Entry Require(const Detail::TypeKey& type) const;

    void* Borrow(const Entry& entry);
    std::shared_ptr<void> Share(const Entry& entry);
    Ref<Object> ResolveObject(const Detail::TypeKey& type);
    Detail::Instance InstanceOf(Binding& binding);
    Detail::Instance CreateInstance(Binding& binding);
    void Keep(Binding& binding, std::shared_ptr<void> service);
    void StartTicks();

    [[noreturn]] void Fail(const Detail::TypeKey& type, std::string_view problem) const;

    Scene* _scene;
    Container* _parent;
    Container& _root;
    std::unordered_map<const Detail::TypeKey*, Entries> _entries;

    /// The root's: what is being constructed right now.
    const ChainLink* _chain = nullptr;

    /// Runs the lifecycle: this container itself, unless it is a sub-container. The rest is used in a host alone.
    Container& _host;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<std::unique_ptr<Container>> _subContainers;
    std::vector<Service> _services;
    CompositeDisposable _ticks;
    bool _isInitialized = false;
    bool _isDisposed = false;
};
}
