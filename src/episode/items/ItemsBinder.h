#pragma once

#include "core/messages/MessageBroker.h"
#include "data/progress/SearchedItemUserModel.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
class ProducerView;
class ProducerViewModel;
class SearchedItemView;
class SearchedItemViewModel;

/// Ties views to their view-models. A binding ends with its view, which then returns the view-model to its pool.
class ItemsBinder
{
public:
    using OnBindItem = std::function<void(const std::shared_ptr<ISearchedItemModel>&,
                                          const std::shared_ptr<SearchedItemViewModel>&, SearchedItemView&)>;

    explicit ItemsBinder(IMessageBrokerService& broker) : _broker{broker} {}

    void Bind(SearchedItemView& view, SearchedItemViewModel& viewModel) const;

    /// `onBindItem` hears of every item that the producer shows, within the call of those that are out already.
    void Bind(ProducerView& view, ProducerViewModel& viewModel, OnBindItem onBindItem) const;

private:
    IMessageBrokerService& _broker;
};
}
