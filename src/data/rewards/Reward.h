/*
 * Defines the kinds of reward as small immutable classes behind one interface. Kinds with an
 * amount share AReward, and the no-ads reward stands outside it. Fields are set on construction
 * and have no setters, which is what lets RewardPtr objects be shared between lists without
 * copying.
 */
#pragma once

#include "data/valuables/ValuableTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Vasker::Engine
{
class JsonMembers;
class JsonReader;
}

namespace Vasker::Data
{
/// Something that the player is given or pays. It never changes, and code tells the kinds apart by their class.
class IReward
{
public:
    virtual ~IReward() = default;

    /// For logs.
    virtual std::string ToString() const = 0;

    // Const, so it can only write members out; reading builds a new object through FromJson or a
    // JsonReader constructor.
    virtual void DeclareMembers(JsonMembers& members) const = 0;
    static std::shared_ptr<IReward> FromJson(const JsonReader& json);
};

using RewardPtr = std::shared_ptr<const IReward>;
using RewardList = std::vector<RewardPtr>;

/// A reward that comes in an amount.
class AReward : public IReward
{
public:
    int Value() const { return _value; }

protected:
    // Protected, so the amount can be set only by a derived class as it is built.
    explicit AReward(int value) : _value{value} {}

private:
    int _value;
};

class RewardBooster final : public AReward
{
public:
    RewardBooster(int value, Data::BoosterType boosterType) : AReward{value}, _boosterType{boosterType} {}
    explicit RewardBooster(const JsonReader& json);

    // The type needs its Data:: prefix because this method has the same name and hides it inside
    // the class.
    Data::BoosterType BoosterType() const { return _boosterType; }

    std::string ToString() const override;
    void DeclareMembers(JsonMembers& members) const override;

private:
    Data::BoosterType _boosterType;
};

class RewardCurrency final : public AReward
{
public:
    // Takes the type before the amount, the reverse of RewardBooster.
    RewardCurrency(Data::CurrencyType currencyType, int value) : AReward{value}, _currencyType{currencyType} {}
    explicit RewardCurrency(const JsonReader& json);

    Data::CurrencyType CurrencyType() const { return _currencyType; }

    std::string ToString() const override;
    void DeclareMembers(JsonMembers& members) const override;

private:
    Data::CurrencyType _currencyType;
};

/// Its amount is always 1.
class RewardCollectionItem final : public AReward
{
public:
    explicit RewardCollectionItem(std::string itemId) : AReward{1}, _itemId{std::move(itemId)} {}
    explicit RewardCollectionItem(const JsonReader& json);

    const std::string& ItemId() const { return _itemId; }

    std::string ToString() const override;
    void DeclareMembers(JsonMembers& members) const override;

private:
    std::string _itemId;
};

// Has no Value(), so code that handles rewards through AReward does not cover it.
class RewardNoAds final : public IReward
{
public:
    explicit RewardNoAds(bool isEnable) : _isEnable{isEnable} {}
    // Only 1 switches it on; 0, 2 and -1 all give false. The comparison yields a bool, so this
    // delegates to the constructor above and not to itself.
    explicit RewardNoAds(int value) : RewardNoAds{value == 1} {}
    explicit RewardNoAds(const JsonReader& json);

    bool IsEnable() const { return _isEnable; }

    std::string ToString() const override;
    void DeclareMembers(JsonMembers& members) const override;

private:
    bool _isEnable;
};
}
