#pragma once

#include "data/episodes/ItemHolderConfig.h"
#include "data/progress/SearchedItemUserModel.h"
#include "engine/base/Math.h"

#include <vector>

namespace Vasker::Data
{
class SearchedItemModelInProducer final : public SearchedItemUserModel
{
public:
    using SearchedItemUserModel::SearchedItemUserModel;

    /// Its producer has given it up.
    bool IsProduced() const { return _isProduced; }

    void DeclareMembers(JsonMembers& members) override;

private:
    friend class ProducerModel;

    bool _isProduced = false;
};

struct ProducedItem
{
    std::shared_ptr<SearchedItemModelInProducer> Item;

    /// Its place in ItemsInside.
    int Index = 0;
};

/// The saved state of an object that hides items and gives them up one at a time.
class ProducerModel final : public IMarkableModel, public std::enable_shared_from_this<ProducerModel>
{
public:
    using Items = std::vector<std::shared_ptr<SearchedItemModelInProducer>>;

    class Factory
    {
    public:
        std::shared_ptr<ProducerModel> Create(const Data::ProducerConfig& config, int indexInGroupWithSameID) const;
    };

    ProducerModel() = default;
    ProducerModel(Data::ProducerConfig config, int indexInGroupWithSameID);

    const std::string& ID() const { return _config.ID(); }
    const std::string& SearchedItemID() const { return _config.SearchedItemId(); }

    // A save keeps no more of these than the two IDs above, so ask the producer's view how it behaves.
    const Data::ProducerConfig& ProducerConfig() const { return _config; }
    Data::ProducingType ProducingType() const { return _config.ProducingType(); }
    int IndexInGroupWithSameID() const { return _indexInGroupWithSameID; }

    /// In the order they come out.
    const Items& ItemsInside() const { return _itemsInside; }
    int TotalCount() const { return static_cast<int>(_itemsInside.size()); }
    bool AllItemsProduced() const;
    bool AllItemsFound() const;
    Items ProducedNotFoundItems() const;
    Items NotProducedNotFoundItems() const;

    /// Gives up the next item, if there is one. The last takes the mark away.
    void Produce();
    Observable<ProducedItem> Produced() const { return _produced.AsObservable(); }

    ReadOnlyReactiveProperty<bool> IsMarked() const override { return _isMarked; }
    void Mark() override { _isMarked.Set(true); }

    void DeclareMembers(JsonMembers& members);

    /// In the world. It is not saved: the running episode sets it.
    Vector2 Position;

private:
    Items NotFoundItems(bool isProduced) const;

    Items _itemsInside;
    Data::ProducerConfig _config;
    int _indexInGroupWithSameID = 0;
    ReactiveProperty<bool> _isMarked;
    Subject<ProducedItem> _produced;
};
}
