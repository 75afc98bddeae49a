#pragma once

#include "data/progress/EpisodeItemsUserModel.h"
#include "engine/scene/Node.h"
#include "episode/producers/ProducerViewModel.h"

namespace Vasker::Episode
{
class EpisodeItems;
class ItemsBinder;
class ProducerControllerFactory;

class IEpisodeItemsSetup
{
public:
    virtual ~IEpisodeItemsSetup() = default;

    /// Pairs the saved items and producers with the active views under `root`, like with like in their order, and
    /// binds them. IEpisodeItemsProvider then has these pairs alone. A model without a view is a warning.
    virtual void Initialize(Node& root, const IEpisodeItemsUserModel& saved) = 0;
};

class EpisodeItemsSetup final : public IEpisodeItemsSetup
{
public:
    EpisodeItemsSetup(EpisodeItems& items, const ItemsBinder& binder, ISearchedItemPool& itemPool,
                      ProducerViewModel::Pool& producerPool, const ProducerControllerFactory& controllers);

    void Initialize(Node& root, const IEpisodeItemsUserModel& saved) override;

private:
    void SetUpSingleItems(Node& root, const IEpisodeItemsUserModel::SingleItems& models);
    void SetUpProducers(Node& root, const IEpisodeItemsUserModel::Producers& models);

    EpisodeItems& _items;
    const ItemsBinder& _binder;
    ISearchedItemPool& _itemPool;
    ProducerViewModel::Pool& _producerPool;
    const ProducerControllerFactory& _controllers;
};
}
