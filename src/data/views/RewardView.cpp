/*
 * Registers the four slot classes and names the fields that each can be given. The base adds the
 * three that all slots share, and each subclass adds the one that holds its kind.
 */
#include "data/views/RewardView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Data
{
namespace
{
const Registered<BoosterRewardView> BoosterRegistration;
const Registered<CurrencyRewardView> CurrencyRegistration;
const Registered<NoAdsRewardView> NoAdsRegistration;
const Registered<CollectionItemRewardView> CollectionItemRegistration;
}

void RewardView::DeclareFields(FieldList& fields)
{
    fields.Add("AmountHolder", _amountHolder).Add("AmountText", _amountText).Add("ImageIcon", _imageIcon);
}

void BoosterRewardView::DeclareFields(FieldList& fields)
{
    // An override replaces the base's version, so without this call the slot would have no
    // AmountHolder, AmountText or ImageIcon.
    RewardView::DeclareFields(fields);
    fields.Add("BoosterType", _boosterType);
}

void CurrencyRewardView::DeclareFields(FieldList& fields)
{
    RewardView::DeclareFields(fields);
    fields.Add("CurrencyType", _currencyType);
}

void NoAdsRewardView::DeclareFields(FieldList& fields)
{
    RewardView::DeclareFields(fields);
    fields.Add("AdsRewardType", _adsRewardType);
}

void CollectionItemRewardView::DeclareFields(FieldList& fields)
{
    RewardView::DeclareFields(fields);
    fields.Add("CollectionReward", _collectionReward);
}
}
