#pragma once

#include "windows/bases/Window.h"

namespace Vasker::Windows
{
/// The switches and buttons of its template work by themselves.
class WindowSettings final : public Window
{
};
}
