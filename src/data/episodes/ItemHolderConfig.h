#pragma once

#include "data/Prelude.h"

#include <string>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
enum class ProducingType
{
    AnimatorTap = 1,
    MoveToPoint = 2
};

enum class UserInteractionType
{
    Click = 1,
    LongTap = 2
};

/// One thing in an episode's template that holds items to search for.
class IItemHolderConfig
{
public:
    virtual ~IItemHolderConfig() = default;

    virtual const std::string& SearchedItemId() const = 0;
};

/// A single item that lies in the scene.
class SearchedItemConfig final : public IItemHolderConfig
{
public:
    explicit SearchedItemConfig(std::string searchedItemId) : _searchedItemId{std::move(searchedItemId)} {}

    const std::string& SearchedItemId() const override { return _searchedItemId; }

private:
    std::string _searchedItemId;
};

/// Something that hides items, and gives them up when the player touches it.
class ProducerConfig final : public IItemHolderConfig
{
public:
    ProducerConfig() = default;

    /// An AnimatorTap holds one item, whatever the count.
    ProducerConfig(std::string id, std::string searchedItemId, Data::ProducingType producingType, int count,
                   Data::UserInteractionType userInteractionType);

    const std::string& ID() const { return _id; }
    const std::string& SearchedItemId() const override { return _searchedItemId; }

    // These are not saved, so they are 0 in one that was read.
    Data::ProducingType ProducingType() const { return _producingType; }
    Data::UserInteractionType UserInteractionType() const { return _userInteractionType; }
    int TotalCount() const { return _totalCount; }

    void DeclareMembers(JsonMembers& members);

private:
    std::string _id;
    std::string _searchedItemId;
    Data::ProducingType _producingType{};
    Data::UserInteractionType _userInteractionType{};
    int _totalCount = 0;
};
}
