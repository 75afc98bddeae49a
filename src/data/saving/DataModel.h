/*
 * Gives saved models a change flag that others can observe and a time stamp that is declared for
 * saving with them.
 */
#pragma once

#include "data/Prelude.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/json/IsoDateTime.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
class IDataModel
{
public:
    virtual ~IDataModel() = default;

    virtual ReadOnlyReactiveProperty<bool> IsDirty() const = 0;

    /// When it was last set clean, in UTC.
    virtual IsoDateTime Modify() const = 0;

    virtual void SetDirty() = 0;

    /// From then on SetClean leaves it dirty.
    virtual void SetPermanentDirty() = 0;
    virtual void SetClean(const IClock& clock) = 0;
};

/// Base of a saved model that tracks its changes.
class DataModel : public IDataModel
{
public:
    ReadOnlyReactiveProperty<bool> IsDirty() const override { return _isDirty; }
    IsoDateTime Modify() const override { return _modify; }
    // Notifies even when the flag is already true, so a listener hears of each change and not just
    // the first.
    void SetDirty() override { _isDirty.SetAndForceNotify(true); }
    void SetPermanentDirty() override;
    void SetClean(const IClock& clock) override;

    // Not virtual: a DeclareMembers in a derived model hides this one, and has to call it for
    // "Modify" to be declared.
    void DeclareMembers(JsonMembers& members);

protected:
    DataModel() = default;

    template <class T>
    static void OnAddSubListener()
    {
        Log::Info("[DataModel] {} SubListeners added", TypeName<T>());
    }

private:
    ReactiveProperty<bool> _isDirty;
    // Not among the declared members, so a loaded model starts without it. Once true, it stays so
    // for the life of the object.
    bool _isPermanentlyDirty = false;
    IsoDateTime _modify;
};
}
