#pragma once

#include "data/sheets/ISheetDataContainer.h"
#include "data/sheets/KnownType.h"
#include "data/sheets/SpreadSheetAttribute.h"

namespace Vasker::Data
{
/// What can be done with a table without knowing its row class. RegisteredSheet is the one for each class.
class SheetType : public KnownType
{
public:
    static std::vector<const SheetType*> All();

    const std::vector<SpreadSheetAttribute>& Attributes() const { return _attributes; }
    virtual SheetContainerType ContainerType() const = 0;

    /// Whether `value` is of this class or of one derived from it.
    virtual bool IsInstance(const ISheetValue& value) const = 0;

    /// Binds a container of that class as the table's provider.
    virtual void BindProvider(Container& container, std::shared_ptr<ISheetDataContainer> table) const = 0;

    /// Whoever asks for the table's provider is to get a SheetNotLoaded with that cause.
    virtual void BindMissingProvider(Container& container, std::string cause) const = 0;

    /// Does nothing unless the rows are ordered.
    virtual void BindOrderedCollection(Container& container) const = 0;

protected:
    SheetType(const std::type_info& info, std::string fullName, std::string module,
              std::vector<SpreadSheetAttribute> attributes);

private:
    std::vector<SpreadSheetAttribute> _attributes;
};
}
