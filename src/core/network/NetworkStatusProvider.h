#pragma once

#include "core/Prelude.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
class INetworkStatusProvider
{
public:
    virtual ~INetworkStatusProvider() = default;

    /// False until a probe has got through.
    virtual ReadOnlyReactiveProperty<bool> IsConnected() const = 0;
};
}
