/*
 * Decides when a table is filled and from which source. A main and an external function can be
 * set, and normally neither runs before a reader calls EnsureInitialized. Init prefers the
 * external one and turns to the main one when the external data is refused. Both results go
 * through InsertData, which accepts only a container of exactly this class.
 */
#include "data/sheets/SpreadSheetContainerInternalBase.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Vasker::Data
{
bool SpreadSheetContainerInternalBase::InsertData(const ISheetDataContainer* insertContainer)
{
    // A null result from an init function ends here too. The exact match of classes is what lets
    // TakeContentsOf cast without a check.
    if (!insertContainer || typeid(*insertContainer) != typeid(*this))
    {
        Log::Error("[GoogleSheetsProvider] Insert data is not a {}!", TypeName(typeid(*this)));
        return false;
    }
    TakeContentsOf(*insertContainer);
    return true;
}

void SpreadSheetContainerInternalBase::SetupMainInitFunc(InitFunc function)
{
    _mainInitFunc = std::move(function);
}

void SpreadSheetContainerInternalBase::SetupExternalInitFunc(InitFunc function)
{
    // A loaded table never reaches Init again, so a stored function would not run; it is called at
    // once instead.
    if (IsInitialized())
        TryInsertExternalData(function);
    else
        _externalInitFunc = std::move(function);
}

void SpreadSheetContainerInternalBase::EnsureInitialized() const
{
    if (IsInitialized())
        return;

    try
    {
        // To its readers a table is constant, whenever it happens to be loaded.
        const_cast<SpreadSheetContainerInternalBase*>(this)->Init();
    }
    catch (const std::exception& failure)
    {
        throw SheetNotLoaded{SheetDataType(), failure.what()};
    }
    // Init can also return quietly with nothing filled, for example when no function was set.
    if (!IsInitialized())
        throw SheetNotLoaded{SheetDataType()};
}

void SpreadSheetContainerInternalBase::Init()
{
    // Only a refused insert leads on to the main function. An exception leaves Init at once, and
    // the main one is not tried.
    if (_externalInitFunc && TryInsertExternalData(_externalInitFunc))
        return;
    if (_mainInitFunc)
        InsertData(_mainInitFunc().get());
}

bool SpreadSheetContainerInternalBase::TryInsertExternalData(const InitFunc& function)
{
    const bool isInserted = InsertData(function().get());
    if (!isInserted)
        Log::Error("[GoogleSheetsProvider] External data exist but can't be read.");
    return isInserted;
}
}
