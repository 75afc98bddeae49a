#pragma once

#include "core/Prelude.h"
#include "engine/di/Injected.h"

namespace Vasker::Core
{
/// The place for helpers on containers, of which the game needs none.
struct ContainerUtils
{
};

/// A member that may come from the container or from any of its parents. Containers always search that far, for the
/// parameters of a constructor too, so this only says that the component counts on it.
template <class T>
using InjectAnyAttribute = Injected<T>;
}
