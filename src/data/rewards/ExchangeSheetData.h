#pragma once

#include "data/rewards/Reward.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
/// A price and what it buys. Either is null where the table leaves it out.
class IExchangeData
{
public:
    virtual ~IExchangeData() = default;

    virtual const RewardPtr& Spend() const = 0;
    virtual const RewardPtr& Receive() const = 0;
};

/// A price and what it buys, outside a row of its own.
struct ExchangePair
{
    void DeclareMembers(JsonMembers& members);

    RewardPtr Spend;
    RewardPtr Receive;
};

/// An offer of the shop.
class ExchangeSheetData final : public SheetData, public IExchangeData
{
public:
    const RewardPtr& Spend() const override { return _exchange.Spend; }
    const RewardPtr& Receive() const override { return _exchange.Receive; }

    void DeclareMembers(JsonMembers& members) override;

private:
    ExchangePair _exchange;
};
}
