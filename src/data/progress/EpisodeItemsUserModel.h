#pragma once

#include "data/progress/ProducerModel.h"

namespace Vasker::Data
{
/// The saved state of everything that can be found in one episode. The save lets go of it when the episode is
/// completed, which any find may do, so keep the pointer to it while going through its lists.
class IEpisodeItemsUserModel
{
public:
    using SingleItems = std::vector<std::shared_ptr<SearchedItemUserModel>>;
    using Producers = std::vector<std::shared_ptr<ProducerModel>>;

    virtual ~IEpisodeItemsUserModel() = default;

    virtual const Producers& ProducerModels() const = 0;

    /// The items that lie in the scene from the start.
    virtual const SingleItems& SingleSearchedItemModels() const = 0;

    /// What can be tapped now: the single items, then those that producers have given up.
    virtual std::vector<std::shared_ptr<ISearchedItemModel>> AllNotFoundSearchedItemsIncludingProduced() const = 0;

    /// The producer that holds this very item, given up or not; null for any other item.
    virtual std::shared_ptr<ProducerModel> IsItemInsideProducer(const ISearchedItemModel& itemModel) const = 0;
};

class EpisodeItemsUserModel final : public IEpisodeItemsUserModel
{
public:
    EpisodeItemsUserModel() = default;
    EpisodeItemsUserModel(SingleItems singleItems, Producers producers);

    const Producers& ProducerModels() const override { return _producers; }
    const SingleItems& SingleSearchedItemModels() const override { return _singleItems; }
    std::vector<std::shared_ptr<ISearchedItemModel>> AllNotFoundSearchedItemsIncludingProduced() const override;
    std::shared_ptr<ProducerModel> IsItemInsideProducer(const ISearchedItemModel& itemModel) const override;

    ProducerModel::Items ProducedNotFoundSearchedItems() const;

    void DeclareMembers(JsonMembers& members);

private:
    SingleItems _singleItems;
    Producers _producers;
};
}
