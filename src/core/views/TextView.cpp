/*
 * Puts the text into its label, or with takeOnlyIcon the first localization argument in its place.
 */
#include "core/views/TextView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<TextView> Registration;
}

void TextView::SetText(std::string_view text, bool, std::span<const std::string> localizationArgs)
{
    if (!_text)
        return;

    // With takeOnlyIcon and no arguments, the label keeps what it shows.
    if (!_takeOnlyIcon)
        _text->SetText(text);
    else if (!localizationArgs.empty())
        _text->SetText(localizationArgs.front());
}

void TextView::DeclareFields(FieldList& fields)
{
    fields.Add("takeOnlyIcon", _takeOnlyIcon).Add("text", _text);
}
}
