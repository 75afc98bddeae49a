#include "core/time/NetworkTimeProvider.h"

namespace Vasker::Core
{
void NetworkTimeProvider::Initialize()
{
    Follow(_focus.ApplicationFocusChanged());
    ForceSync().AddTo(Scope());
}
}
