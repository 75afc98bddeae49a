#pragma once

#include "data/seasons/SeasonData.h"
#include "data/sheets/OrderedSheetDataCollection.h"

namespace Vasker::Data
{
template <class T = void>
class ISeasonsCollection;

/// Any of the collections below.
template <>
class ISeasonsCollection<>
{
public:
    virtual ~ISeasonsCollection() = default;
};

/// The seasons of one game mode, in the order they are played.
template <class T>
class ISeasonsCollection : public ISeasonsCollection<>, public virtual IOrderedSheetDataCollection<T>
{
};

template <std::derived_from<ISeasonData> T>
class SeasonCollection final : public OrderedSheetDataCollection<T>, public ISeasonsCollection<T>
{
public:
    explicit SeasonCollection(const ISheetDataProvider<T>& dataProvider) : OrderedSheetDataCollection<T>{dataProvider}
    {
    }
};
}
