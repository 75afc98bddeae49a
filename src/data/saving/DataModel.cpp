/*
 * Keeps a saved model's change flag, and the UTC time at which it was last set clean.
 */
#include "data/saving/DataModel.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void DataModel::SetPermanentDirty()
{
    _isPermanentlyDirty = true;
    _isDirty.Set(true);
}

void DataModel::SetClean(const IClock& clock)
{
    const auto sinceEpoch = std::chrono::floor<IsoDateTime::Ticks>(clock.Now().time_since_epoch());
    _modify = {.Time = std::chrono::local_time<IsoDateTime::Ticks>{sinceEpoch}, .Kind = IsoDateTime::Zone::Utc};
    // The time above moves on even for a permanently dirty model, but its listeners are told
    // nothing.
    if (!_isPermanentlyDirty)
        _isDirty.SetAndForceNotify(false);
}

void DataModel::DeclareMembers(JsonMembers& members)
{
    members.Add("Modify", _modify);
}
}
