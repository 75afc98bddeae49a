#pragma once

#include "data/import/IGoogleSheetStrategy.h"

#include <algorithm>
#include <optional>

namespace Vasker::Data
{
template <std::derived_from<IGoogleSheetStrategy> T>
class GoogleSheetsStrategiesProvider
{
public:
    using Strategies = std::vector<std::shared_ptr<T>>;

    /// One of each class that is registered at the first call and is a T: by priority, and then by registered name.
    const Strategies& GetAllClassesFromAssembly() const
    {
        if (!_strategies)
            _strategies = Discover();
        return *_strategies;
    }

private:
    static Strategies Discover()
    {
        Strategies strategies;
        for (const KnownType* type : KnownType::All())
        {
            if (std::shared_ptr<T> strategy = TryCreateStrategy<T>(type))
                strategies.push_back(std::move(strategy));
        }
        std::ranges::stable_sort(strategies, {}, &T::Priority);
        return strategies;
    }

    mutable std::optional<Strategies> _strategies;
};
}
