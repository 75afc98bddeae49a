#pragma once

#include "data/progress/EpisodeItemsUserModel.h"

namespace Vasker::Data
{
class IEpisodeConfig;

class IEpisodeItemsUserModelFactory
{
public:
    virtual ~IEpisodeItemsUserModelFactory() = default;

    /// The state in which nothing has been found yet. Both of its lists are grouped by the item to search for.
    virtual std::shared_ptr<IEpisodeItemsUserModel> CreateNewModelWithConfig(const IEpisodeConfig& config) const = 0;
};

class EpisodeItemsUserModelFactory final : public IEpisodeItemsUserModelFactory
{
public:
    EpisodeItemsUserModelFactory(const SearchedItemUserModel::Factory& itemFactory,
                                 const ProducerModel::Factory& producerFactory)
        : _itemFactory{itemFactory}, _producerFactory{producerFactory}
    {
    }

    std::shared_ptr<IEpisodeItemsUserModel> CreateNewModelWithConfig(const IEpisodeConfig& config) const override;

private:
    const SearchedItemUserModel::Factory& _itemFactory;
    const ProducerModel::Factory& _producerFactory;
};
}
