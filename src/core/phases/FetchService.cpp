#include "core/phases/FetchService.h"

namespace Vasker::Core
{
Task<> FetchService::Fetch(std::type_index phase)
{
    for (const Ref<IFetchable<>>& participant : InRunningOrder(phase))
    {
        // Its scene may have gone while the earlier ones were awaited.
        if (participant)
            co_await participant->Fetch();
    }
}
}
