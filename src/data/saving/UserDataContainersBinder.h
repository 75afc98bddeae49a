#pragma once

#include "data/saving/ConverterRules.h"
#include "data/saving/DataContainersProvider.h"

namespace Vasker::Data
{
class IUserDataContainerBinder
{
public:
    virtual ~IUserDataContainerBinder() = default;

    /// Binds each container of the document, with a fresh model where none was saved.
    virtual void BindConcreteProviders(Container& services) = 0;

    /// Each bound container takes over the model of its like in `overrideBy`.
    virtual void OverrideProviders(IDataContainersProvider& overrideBy) = 0;
    virtual Observable<> OverrideCompleted() const = 0;
};

class UserDataContainersBinder final : public IUserDataContainerBinder
{
public:
    UserDataContainersBinder(const IConverterRules& rules, IDataContainersProvider& root) : _rules{rules}, _root{root}
    {
    }

    void BindConcreteProviders(Container& services) override;
    void OverrideProviders(IDataContainersProvider& overrideBy) override;
    Observable<> OverrideCompleted() const override { return _overrideCompleted.AsObservable(); }

private:
    const IConverterRules& _rules;
    IDataContainersProvider& _root;
    Subject<> _overrideCompleted;
};
}
