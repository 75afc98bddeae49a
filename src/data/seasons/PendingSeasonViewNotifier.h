#pragma once

#include "core/messages/MessageReceiver.h"
#include "data/seasons/SeasonData.h"
#include "data/sheets/ISheetDataProvider.h"
#include "engine/reactive/ReactiveProperty.h"

#include <algorithm>

namespace Vasker::Data
{
template <class TMessage>
class IPendingSeasonViewNotifier
{
public:
    virtual ~IPendingSeasonViewNotifier() = default;

    /// Whether that season was waiting to be shown. It no longer is.
    virtual bool ConsumeIfPending(const ISeasonData& seasonData) = 0;
};

/// Base of a service that remembers the seasons which messages told of, so that a view can show each as new once.
template <Message TMessage>
class PendingSeasonViewNotifier : public MessageReceiver<TMessage>, public IPendingSeasonViewNotifier<TMessage>
{
public:
    ReadOnlyReactiveProperty<bool> HasAny() const { return _hasAny; }

    bool ConsumeIfPending(const ISeasonData& seasonData) override
    {
        const auto found = std::ranges::find_if(_pending, [&seasonData](const SheetRow<ISeasonData>& row) {
            const ISeasonData& pending = *row;
            return pending.ID() == seasonData.ID() && typeid(pending) == typeid(seasonData);
        });
        if (found == _pending.end())
            return false;

        _pending.erase(found);
        _hasAny.Set(!_pending.empty());
        return true;
    }

protected:
    explicit PendingSeasonViewNotifier(IMessageBrokerService& broker) : MessageReceiver<TMessage>{broker} {}

    /// The season that the message is about, or null.
    virtual SheetRow<ISeasonData> SeasonExtractor(const TMessage& message) const = 0;

    void OnReceive(const TMessage& message) override
    {
        SheetRow<ISeasonData> season = SeasonExtractor(message);
        if (!season || std::ranges::find(_pending, season) != _pending.end())
            return;

        _pending.push_back(std::move(season));
        _hasAny.Set(true);
    }

private:
    std::vector<SheetRow<ISeasonData>> _pending;
    ReactiveProperty<bool> _hasAny;
};
}
