#pragma once

#include "data/Prelude.h"
#include "engine/reactive/ReactiveProperty.h"

#include <memory>
#include <string>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// Something that the hint booster can point out.
class IMarkableModel
{
public:
    virtual ~IMarkableModel() = default;

    virtual ReadOnlyReactiveProperty<bool> IsMarked() const = 0;
    virtual void Mark() = 0;
};

class ISearchedItemModel : public IMarkableModel
{
public:
    virtual const std::string& ID() const = 0;
    virtual int IndexInGroupWithSameID() const = 0;
    virtual ReadOnlyReactiveProperty<bool> IsSearchedItemFound() const = 0;

    /// Watchers hear that it is found, then that its mark is gone. A second call does nothing.
    virtual void Find() = 0;
};

/// The saved state of one item of an episode.
class SearchedItemUserModel : public ISearchedItemModel, public std::enable_shared_from_this<SearchedItemUserModel>
{
public:
    class Factory
    {
    public:
        std::shared_ptr<SearchedItemUserModel> Create(std::string id, int indexInGroupWithSameID) const;
    };

    SearchedItemUserModel() = default;
    SearchedItemUserModel(std::string id, int indexInGroupWithSameID);

    const std::string& ID() const final { return _id; }
    int IndexInGroupWithSameID() const final { return _indexInGroupWithSameID; }
    ReadOnlyReactiveProperty<bool> IsSearchedItemFound() const final { return _isFound; }
    ReadOnlyReactiveProperty<bool> IsMarked() const final { return _isMarked; }

    void Find() final;
    void Mark() final { _isMarked.Set(true); }

    virtual void DeclareMembers(JsonMembers& members);

private:
    std::string _id;
    int _indexInGroupWithSameID = 0;
    ReactiveProperty<bool> _isFound;
    ReactiveProperty<bool> _isMarked;
};
}
