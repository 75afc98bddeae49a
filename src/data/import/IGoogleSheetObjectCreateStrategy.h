#pragma once

#include "data/import/IGoogleSheetStrategy.h"
#include "data/sheets/SheetData.h"
#include "engine/base/Log.h"

#include <any>

namespace Vasker::Data
{
class ISpreadSheetValues;

/// Makes a whole object from the cells of a row. `IGoogleSheetObjectCreateStrategy<>` is any such strategy.
template <class T = void>
class IGoogleSheetObjectCreateStrategy;

template <>
class IGoogleSheetObjectCreateStrategy<void> : public IGoogleSheetStrategy
{
public:
    int Priority() const override { return 0; }

    /// A std::shared_ptr to exactly that type, or nothing.
    virtual std::any TryCreate(const std::type_info& type, const ISpreadSheetValues& values) const = 0;
};

/// The strategy for one class of rows.
template <class T>
class IGoogleSheetObjectCreateStrategy : public IGoogleSheetObjectCreateStrategy<>
{
    static_assert(std::derived_from<T, ISheetDataID>, "The rows need an ID");

public:
    virtual std::shared_ptr<T> Create(const ISpreadSheetValues& values) const = 0;

    /// Logs what Create throws.
    std::any TryCreate(const std::type_info& type, const ISpreadSheetValues& values) const final
    {
        std::any created;
        if (type == typeid(T))
            LogFailureOf([&] { created = Create(values); });
        return created;
    }
};
}
