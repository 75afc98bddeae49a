/*
 * Hands out the seasons of a game mode either as their own class or behind the common season
 * interface. The public template finds the mode from the class and casts what the protected lookup
 * returns, while the other overload serves callers that only know the mode at run time.
 */
#pragma once

#include "data/seasons/SeasonCollection.h"

#include <optional>

namespace Vasker::Data
{
/// A collection is built when it is first asked for, and lives as long as the provider.
class ISeasonsCollectionsProvider
{
public:
    virtual ~ISeasonsCollectionsProvider() = default;

    virtual const ISeasonsCollection<ISeasonData>& GetSeasonsCollection(GameModeType gameModeType) const = 0;

    template <std::derived_from<ISeasonData> T>
    const ISeasonsCollection<T>& GetSeasonsCollection() const
    {
        // A T is default-constructed just to ask for its mode. The reference cast throws
        // std::bad_cast if that mode's collection holds another class.
        return dynamic_cast<const ISeasonsCollection<T>&>(GetTypedCollection(T{}.GameModeType()));
    }

protected:
    virtual const ISeasonsCollection<>& GetTypedCollection(GameModeType gameModeType) const = 0;
};

class SeasonsCollectionsProvider final : public ISeasonsCollectionsProvider
{
public:
    explicit SeasonsCollectionsProvider(Container& container) : _container{container} {}

    using ISeasonsCollectionsProvider::GetSeasonsCollection;
    const ISeasonsCollection<ISeasonData>& GetSeasonsCollection(GameModeType gameModeType) const override;

private:
    struct Collections
    {
        // Not owned. Wrapper reads through the same collection, which must outlive this pair.
        const ISeasonsCollection<>& Typed;
        std::unique_ptr<ISeasonsCollection<ISeasonData>> Wrapper;
    };

    const ISeasonsCollection<>& GetTypedCollection(GameModeType gameModeType) const override;
    const Collections& CollectionsOf(GameModeType gameModeType) const;

    template <class T>
    const Collections& GetOrResolve(std::optional<Collections>& kept) const;

    Container& _container;
    // Empty until its mode is first asked for; mutable because const lookups fill it.
    mutable std::optional<Collections> _classic;
    mutable std::optional<Collections> _premium;
};
}
