#pragma once

#include "core/Prelude.h"

#include <type_traits>

namespace Vasker::Core
{
template <class... Interfaces>
struct InterfaceList
{
};

/// Base of everything that the broker carries. A message is a small final record, named after what has happened:
///
///     struct MessageWrongTap final : IMessage { Vector2 Position; };
///     class MessageItemFound final : public IMessagePlacement { … };
///     class MessageTutorialPassed final : public Implements<IOneTimeEvent, IMessagePlacement> { … };
struct IMessage
{
    /// The interfaces under which a message of the class is delivered too, each once.
    using MessageInterfaces = InterfaceList<IMessage>;
};

namespace Detail
{
template <class Interface, class... Interfaces>
constexpr bool Lists(InterfaceList<Interfaces...>)
{
    return (std::is_same_v<Interface, Interfaces> || ...);
}

template <class... First>
constexpr auto operator+(InterfaceList<First...> first, InterfaceList<>)
{
    return first;
}

/// Joins two lists, leaving out what the first has already.
template <class... First, class Next, class... Rest>
constexpr auto operator+(InterfaceList<First...> first, InterfaceList<Next, Rest...>)
{
    if constexpr (Lists<Next>(InterfaceList<First...>{}))
        return first + InterfaceList<Rest...>{};
    else
        return InterfaceList<First..., Next>{} + InterfaceList<Rest...>{};
}

template <class First, class... Rest>
using Joined = decltype((First{} + ... + Rest{}));
}

/// Base of a message with several interfaces, whose subscribers are served in this order.
template <class... Interfaces>
class Implements : public virtual Interfaces...
{
public:
    using MessageInterfaces = Detail::Joined<InterfaceList<>, typename Interfaces::MessageInterfaces...>;

    virtual ~Implements() = default;
};

/// Base of an interface that can be subscribed to. It names the interface itself, then those that it extends.
template <class Self, class... Extended>
class MessageInterface : public Implements<Extended...>
{
public:
    using MessageInterfaces = Detail::Joined<InterfaceList<Self>, typename Extended::MessageInterfaces...>;
};

/// Anything else that derives from IMessage would be an interface that nothing is ever delivered under.
template <class T>
concept Message =
    std::is_base_of_v<IMessage, T> && (std::is_final_v<T> || Detail::Lists<T>(typename T::MessageInterfaces{}));
}
