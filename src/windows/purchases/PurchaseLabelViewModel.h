/*
 * Holds what a label shows, for a view to watch.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/reactive/ReactiveProperty.h"
#include "windows/Prelude.h"

#include <string>

namespace Vasker::Windows
{
struct PurchaseLabelViewModel
{
    // Color is left as it is.
    void Reset()
    {
        IsActive.Set(false);
        Text.Set({});
        LocalizationArgs.clear();
        IsLocalized = false;
    }

    ReactiveProperty<bool> IsActive;
    ReactiveProperty<std::string> Text;
    // The type is written in full because the member has the same name.
    ReactiveProperty<Vasker::Engine::Color> Color;

    /// These two reach the view along with the next text.
    std::vector<std::string> LocalizationArgs;
    bool IsLocalized = false;
};
}
