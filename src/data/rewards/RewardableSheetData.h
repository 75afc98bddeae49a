#pragma once

#include "data/rewards/Reward.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
class IRewardable
{
public:
    virtual ~IRewardable() = default;

    virtual const RewardList& Rewards() const = 0;
};

/// Base of a row that pays a list of rewards.
class RewardableSheetData : public SheetData, public IRewardable
{
public:
    const RewardList& Rewards() const override { return _rewards; }
    void OverrideRewards(RewardList rewards) { _rewards = std::move(rewards); }

    void DeclareMembers(JsonMembers& members) override;

protected:
    RewardableSheetData() = default;

private:
    RewardList _rewards;
};

/// Base of a row for something sold in a store.
class IAPSheetData : public RewardableSheetData
{
public:
    const std::string& ProductId() const { return _productId; }
    const std::string& IOSProductId() const { return _iosProductId; }
    double IOSPrice() const { return _iosPrice; }
    double AndroidPrice() const { return _androidPrice; }

    // Those of the store that this game is sold in.
    const std::string& StoreProductId() const { return _productId; }
    double ProductPrice() const { return _androidPrice; }

    void OverrideProductId(std::string productId) { _productId = std::move(productId); }
    void OverrideIOSProductId(std::string iosProductId) { _iosProductId = std::move(iosProductId); }

    void DeclareMembers(JsonMembers& members) override;

protected:
    IAPSheetData() = default;

private:
    std::string _productId;
    std::string _iosProductId;
    double _iosPrice = 0;
    double _androidPrice = 0;
};

/// What one occasion pays.
class InGameRewardsSheetData final : public RewardableSheetData
{
public:
    // The IDs of the rows.
    static constexpr const char* NarrativeEpisodeFinish = "reward_narrative_episode_finish";
    static constexpr const char* StandardEpisodeFinish = "reward_standard_episode_finish";
    static constexpr const char* ChapterFinish = "reward_chapter_finish";
    static constexpr const char* CompletedCollection = "reward_completed_collection";
};
}
