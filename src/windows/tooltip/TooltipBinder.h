#pragma once

#include "windows/Prelude.h"

namespace Vasker::Windows
{
class UITooltipView;
struct UITooltipViewModel;

struct TooltipBinder
{
    /// For as long as the view lives.
    static void Bind(UITooltipView& view, const UITooltipViewModel& viewModel);
};
}
