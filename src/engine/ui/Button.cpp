/*
 * Passes each click on to the subscribers of Clicked.
 */
#include "engine/ui/Button.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<Button> Registration;
}

void Button::OnClicked()
{
    _clicked->OnNext();
}
}
