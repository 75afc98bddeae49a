/*
 * Holds one row of the collection items table and offers it through ICollectionItemData. Its
 * getters return references into the row, so they are valid no longer than the row is.
 */
#pragma once

#include "data/sheets/SheetData.h"
#include "episode/ports/Collections.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class CollectionItemData final : public SheetData, public ICollectionItemData
{
public:
    /* Forwards to the sheet base, so that the interface and the row give one and the same ID. */
    const std::string& ID() const override { return SheetData::ID(); }
    const std::string& Localization() const override { return _localization; }
    const std::string& FieldItemID() const override { return _fieldItemID; }
    const std::string& CollectionID() const override { return _collectionID; }
    bool IsMain() const override { return _isMain; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _localization;
    std::string _fieldItemID;
    std::string _collectionID;
    bool _isMain = false;
};
}
