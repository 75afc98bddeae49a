#pragma once

#include "engine/base/Ref.h"
#include "engine/di/Binding.h"

#include <array>
#include <tuple>
#include <utility>

// How a constructor is called without a list of its parameters: each is given an Argument, which converts to whatever
// type is wanted and fetches a value of it at that moment.
namespace Vasker::Engine::Detail
{
constexpr std::size_t MaxParameters = 24;

/// A parameter that is a way of asking for a binding, where any other names the bound type itself.
template <class Parameter>
struct Request
{
};

template <class T>
struct Request<T*>
{
    static T* From(auto& container) { return container.template TryResolve<T>(); }
};

template <class T>
struct Request<std::shared_ptr<T>>
{
    static std::shared_ptr<T> From(auto& container) { return container.template ResolveShared<T>(); }
};

template <class T>
struct Request<Ref<T>>
{
    static Ref<T> From(auto& container) { return container.template ResolveRef<T>(); }
};

template <class T>
struct Request<std::vector<T*>>
{
    static std::vector<T*> From(auto& container) { return container.template ResolveAll<T>(); }
};

template <class Parameter>
concept IsRequest = requires { &Request<Parameter>::template From<Container>; };

template <class Extra, class Parameter>
concept FitsByReference = std::is_convertible_v<std::remove_reference_t<Extra>*, Parameter*>;

/// Numbers and enums must match exactly, or a count would also pass for a flag.
template <class Extra, class Parameter>
concept FitsByValue = std::same_as<std::remove_cvref_t<Extra>, Parameter> ||
                      (!std::is_arithmetic_v<Parameter> && std::is_convertible_v<Extra, const Parameter&>);

[[noreturn]] void ThrowUnusedArgument(const TypeKey& constructed, std::size_t index);

/// The values for one call of a constructor. A parameter takes the first unused extra that fits, else a binding.
template <class Source, class... Extras>
class ArgumentSupply
{
public:
    /// False where a reference parameter has to bind to a temporary.
    template <class T>
    static constexpr bool CanRefer =
        (FitsByReference<Extras, T> || ...) ||
        !(IsRequest<std::remove_cv_t<T>> || (std::is_const_v<T> && (FitsByValue<Extras, std::remove_cv_t<T>> || ...)));

    explicit ArgumentSupply(Source& container, Extras&&... extras)
        : _container{container}, _extras{std::forward<Extras>(extras)...}
    {
    }

    template <class T, std::size_t Index = 0>
    T& Reference()
    {
        if constexpr (Index == sizeof...(Extras))
            return _container.template Resolve<T>();
        else if constexpr (FitsByReference<Extra<Index>, T>)
            return Claim(Index) ? std::get<Index>(_extras) : Reference<T, Index + 1>();
        else
            return Reference<T, Index + 1>();
    }

    template <class T, std::size_t Index = 0>
    T Value()
    {
        if constexpr (Index < sizeof...(Extras))
        {
            if constexpr (FitsByValue<Extra<Index>, T>)
            {
                if (Claim(Index))
                    return std::forward<Extra<Index>>(std::get<Index>(_extras));
            }
            return Value<T, Index + 1>();
        }
        else if constexpr (IsRequest<T>)
            return Request<T>::From(_container);
        else if constexpr (std::is_copy_constructible_v<T>)
            return _container.template Resolve<T>();
        else
            throw std::logic_error{KeyOf<T>->Name() + " can't be copied, so it must be passed as an extra argument"};
    }

    void ThrowIfAnyIsUnused(const TypeKey& constructed) const
    {
        for (std::size_t index = 0; index < _isUsed.size(); ++index)
        {
            if (!_isUsed[index])
                ThrowUnusedArgument(constructed, index);
        }
    }

private:
    template <std::size_t Index>
    using Extra = std::tuple_element_t<Index, std::tuple<Extras...>>;

    bool Claim(std::size_t index) { return !std::exchange(_isUsed[index], true); }

    Source& _container;
    std::tuple<Extras&&...> _extras;
    std::array<bool, sizeof...(Extras)> _isUsed{};
};

/// Never converts to the class being constructed, which keeps its copy and move constructors out of the choice.
template <class Constructed, class Supply>
struct Argument
{
    /// Not const, so that it wins for a parameter taken by value.
    template <class T>
        requires(!std::same_as<T, Constructed>)
    operator T()
    {
        return Values.template Value<T>();
    }

    template <class T>
        requires(!std::same_as<std::remove_cv_t<T>, Constructed> && Supply::template CanRefer<T>)
    operator T&() const
    {
        return Values.template Reference<T>();
    }

    Supply& Values;
};

template <class T, std::size_t>
using Repeated = T;

template <class T, class Supply, std::size_t... Indices>
constexpr bool IsConstructible(std::index_sequence<Indices...>)
{
    return std::is_constructible_v<T, Repeated<Argument<T, Supply>, Indices>...>;
}

/// Of the public constructor that has the most. The members of an aggregate are not parameters.
template <class T, class Supply, std::size_t Count = std::is_aggregate_v<T> ? 0 : MaxParameters>
constexpr std::size_t ParameterCount()
{
    if constexpr (IsConstructible<T, Supply>(std::make_index_sequence<Count>{}))
        return Count;
    else if constexpr (Count > 0)
        return ParameterCount<T, Supply, Count - 1>();
    else
    {
        static_assert(!std::is_abstract_v<T>, "A binding names the class first, and this one is abstract");
        static_assert(std::is_abstract_v<T>, "The class needs a public constructor that is alone in its number of "
                                             "parameters, and none of them may be a template or a std::optional");
        return 0;
    }
}

/// The braces fix the order in which dependencies are created: that of the parameters.
template <class T, class Supply, std::size_t... Indices>
T* Construct([[maybe_unused]] Supply& supply, std::index_sequence<Indices...>)
{
    return new T{Repeated<Argument<T, Supply>, Indices>{supply}...};
}
}
