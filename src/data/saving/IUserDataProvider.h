#pragma once

#include "data/Prelude.h"

#include <memory>

namespace Vasker::Data
{
/// One model of the saved document. Change it in place, then ask ISaveTriggerProvider for a save.
template <class Model>
class IUserDataProvider
{
public:
    virtual ~IUserDataProvider() = default;

    /// Never null once the provider is bound.
    virtual const std::shared_ptr<Model>& Data() const = 0;

    /// The same, after making a fresh model if there is none.
    virtual const std::shared_ptr<Model>& GetData() = 0;
};
}
