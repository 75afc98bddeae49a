#pragma once

#include "data/Prelude.h"

#include <string>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// Whatever a table can hold.
class ISheetValue
{
public:
    virtual ~ISheetValue() = default;
};

/// The one object of a table that has no rows.
class ISheetConfig : public virtual ISheetValue
{
};

/// A row.
class ISheetData : public virtual ISheetValue
{
};

class ISheetDataID : public virtual ISheetData
{
public:
    virtual const std::string& ID() const = 0;
};

/// A row whose place in its table matters.
class ISheetDataOrdered : public virtual ISheetDataID
{
public:
    /// From 0. It is known once the table's ordered collection has been built.
    int Index() const { return _index; }

private:
    template <class>
    friend class OrderedSheetDataCollection;

    mutable int _index = 0;
};

/// Base of the game's rows. RegisteredSheet.h shows how one becomes a table.
class SheetData : public virtual ISheetDataID
{
public:
    const std::string& ID() const override { return _id; }

    /// An override calls its base's first.
    virtual void DeclareMembers(JsonMembers& members);

protected:
    SheetData() = default;

private:
    std::string _id;
};
}
