#include "data/import/BaseConverter.h"

#include "data/import/CellType.h"
#include "engine/base/TextNumbers.h"

namespace Vasker::Data
{
namespace
{
const auto Registration = ImportStrategyType::For<BaseConverter>("GoogleSheets.BaseConverter", "Vasker.Data");

// Each of these gives null for a cell that it can't change.

template <class Number>
Json NumberWritten(std::string_view text)
{
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    const std::optional<Number> number = ParseNumber<Number>(text);
    return number ? Json{*number} : Json{};
}

Json AsNumber(const Cell& value)
{
    if (const auto* flag = value.As<bool>())
        return Json{*flag ? 1.0 : 0.0};
    return NumberWritten<double>(TextOf(value));
}

/// A number is rounded, and a half to the even side. A text has to be whole.
Json AsInteger(const Cell& value)
{
    if (const auto* number = value.As<double>())
        return Json{std::nearbyint(*number)};
    return value.As<bool>() ? AsNumber(value) : NumberWritten<std::int64_t>(TextOf(value));
}

Json AsFlag(const Cell& value)
{
    if (value.As<std::int64_t>() || value.As<double>())
        return Json{FromJson<double>(value) != 0};

    const std::string text = TextOf(value);
    for (const Json& flag : {Json{true}, Json{false}})
    {
        if (Vasker::Engine::Detail::EqualIgnoringCase(Trimmed(text), flag.Text()))
            return flag;
    }
    return {};
}
}

std::any BaseConverter::TryConvert(const CellType& type, const Cell& value) const
{
    switch (type.Kind())
    {
    case CellKind::Text:
        return TextOf(value);
    case CellKind::Flag:
        return type.TryRead(AsFlag(value));
    case CellKind::Integer:
        return type.TryRead(AsInteger(value));
    case CellKind::Number:
        return type.TryRead(AsNumber(value));
    default:
        // Such as a date, which a file has as a text.
        return type.TryRead(value);
    }
}
}
