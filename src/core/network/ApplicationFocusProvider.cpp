#include "core/network/ApplicationFocusProvider.h"

#include "engine/Engine.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ApplicationFocusProvider> Registration;
}

void ApplicationFocusProvider::Awake()
{
    CurrentEngine()
        .FocusChanged()
        .Subscribe([this](bool hasFocus) { _focusChanged.OnNext(hasFocus); })
        .AddTo(Lifetime());
}
}
