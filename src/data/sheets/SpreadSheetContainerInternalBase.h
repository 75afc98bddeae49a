#pragma once

#include "data/sheets/ISheetDataContainer.h"

namespace Vasker::Data
{
/// Loads a table when it is first read.
class SpreadSheetContainerInternalBase : public ISheetDataProviderInternal
{
public:
    virtual bool IsInitialized() const = 0;

    using ISheetDataProviderInternal::InsertData;
    bool InsertData(const ISheetDataContainer* insertContainer) final;

    void SetupMainInitFunc(InitFunc function) final;
    void SetupExternalInitFunc(InitFunc function) final;

protected:
    /// Throws SheetNotLoaded. A failure is not remembered, so the next read tries again.
    void EnsureInitialized() const;

    /// `other` is of this very class.
    virtual void TakeContentsOf(const ISheetDataContainer& other) = 0;

private:
    void Init();
    bool TryInsertExternalData(const InitFunc& function);

    InitFunc _mainInitFunc;
    InitFunc _externalInitFunc;
};
}
