#pragma once

#include "engine/base/Ref.h"
#include "engine/di/Lifecycle.h"

#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vasker::Engine
{
class Container;

namespace Detail
{
/// Stands for a type by its address. Unlike a type_info it also serves a class that is only declared.
struct TypeKey
{
    std::string Name() const;

    const std::type_info& Pointer;
};

template <class T>
inline constexpr TypeKey UnqualifiedKey{typeid(T*)};

template <class T>
constexpr const TypeKey* KeyOf = &UnqualifiedKey<std::remove_cv_t<T>>;

/// Takes a pointer to a bound class to one of its bases.
using Upcast = void* (*)(void*);

template <class T, class Base>
void* UpcastTo(void* object)
{
    return static_cast<Base*>(static_cast<T*>(object));
}

/// Null when T is no Base.
template <class T, class Base>
constexpr Upcast UpcastIfAny()
{
    static_assert(!std::is_base_of_v<Base, T> || std::derived_from<T, Base>,
                  "A bound class must inherit a lifecycle interface publicly, and only once or virtually");
    if constexpr (std::derived_from<T, Base>)
        return &UpcastTo<T, Base>;
    else
        return nullptr;
}

/// A type under which a binding is found.
struct Contract
{
    const TypeKey* Type;
    Upcast Cast;
};

/// The class itself, then the interfaces.
template <class T, class... Interfaces>
std::span<const Contract> ContractsOf()
{
    static_assert((std::derived_from<T, Interfaces> && ...),
                  "A binding names the class first, then interfaces that it inherits publicly");
    static constexpr Contract contracts[]{{KeyOf<T>, &UpcastTo<T, T>},
                                          {KeyOf<Interfaces>, &UpcastTo<T, Interfaces>}...};
    return contracts;
}

/// The lifecycle interfaces of a class; null for those it lacks.
struct Steps
{
    Upcast Initializable = nullptr;
    Upcast Tickable = nullptr;
    Upcast LateTickable = nullptr;
    Upcast Disposable = nullptr;
};

template <class T>
constexpr Steps StepsOf{UpcastIfAny<T, IContainerInitializable>(), UpcastIfAny<T, ITickable>(),
                        UpcastIfAny<T, ILateTickable>(), UpcastIfAny<T, IDisposable>()};

/// What a binding gives.
struct Instance
{
    static Instance Borrowed(void* object) { return {std::shared_ptr<void>{std::shared_ptr<void>{}, object}}; }

    template <class T>
    static Instance Of(const Ref<T>& object)
    {
        return {Borrowed(object.Get()).Pointer, object.template As<Object>()};
    }

    std::shared_ptr<void> Pointer;

    /// Only for a component or an asset, which may go before the container does.
    std::optional<Ref<Object>> Checked;
};

using Provider = std::function<Instance(Container&)>;
}

/// One line of an installer. Unless it says more, it gives one instance, made when first needed.
class Binding
{
public:
    /// Made once the installers have run, whether anybody needs it or not.
    Binding& Eager();

    /// Made anew for each request, and never initialised or ticked. Whoever asks for a shared_ptr owns it; one that
    /// is asked for by reference stays with the container that was asked, and is disposed with it.
    Binding& Transient();

    /// Lower is earlier. The default is 0, and equals are initialised in binding order.
    Binding& InitializationOrder(int order);

    /// Each direct child container that is made from now on starts with a binding like this one.
    Binding& CopyIntoChildren();

private:
    friend Container;

    enum class Creation
    {
        Lazy,
        Eager,
        Transient
    };

    Binding(std::span<const Detail::Contract> contracts, Detail::Steps steps, Detail::Provider provide);

    const Detail::TypeKey& Class() const { return *_contracts.front().Type; }
    bool HasStepsToRun() const;

    /// Null when the class lacks the interface or no instance is kept.
    template <class Interface>
    Interface* As(Detail::Upcast cast) const
    {
        return cast && _instance ? static_cast<Interface*>(cast(_instance->Pointer.get())) : nullptr;
    }

    std::span<const Detail::Contract> _contracts;
    Detail::Steps _steps;
    Detail::Provider _provide;
    Creation _creation = Creation::Lazy;
    int _initializationOrder = 0;
    bool _isCopiedIntoChildren = false;

    Container* _container = nullptr;
    std::optional<Detail::Instance> _instance;
    bool _isBeingCreated = false;
};
}
