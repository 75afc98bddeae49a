/*
 * Declares the database as a plain list of shared tables, along with the profile whose strategy
 * turns replacement JSON into a container.
 */
#pragma once

#include "data/sheets/ISpreadSheetsDatabase.h"

namespace Vasker::Data
{
// A forward declaration is enough for the shared_ptr below, as its deleter is fixed where the
// pointer is first made.
class ProfileSerializeModel;

class SpreadSheetsDatabase final : public ISpreadSheetsDatabase
{
public:
    explicit SpreadSheetsDatabase(std::shared_ptr<const ProfileSerializeModel> profile);

    /// Of two for the same class, the first is kept.
    void AddContainer(std::shared_ptr<ISheetDataProviderInternal> container);

    const std::vector<std::shared_ptr<ISheetDataProviderInternal>>& Containers() const override { return _containers; }
    // Null when no table has this row class. The pointer is borrowed from the list below.
    ISheetDataProviderInternal* FindContainer(const std::type_info& sheetDataType) const override;
    void RewriteContainerData(const ISheetDataContainer& container) override;
    void RewriteContainerDataLazy(const std::type_info& sheetDataType, std::string json) override;
    void RewriteContainerDataLazy(ISheetDataProviderInternal& sheetDataContainer, std::string json) override;

private:
    std::shared_ptr<const ProfileSerializeModel> _profile;
    // In the order of adding. AddContainer keeps the row classes distinct.
    std::vector<std::shared_ptr<ISheetDataProviderInternal>> _containers;
};
}
