#include "core/widgets/AlignHorizontalGroup.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace Vasker::Core
{
namespace
{
const Registered<AlignHorizontalGroup> Registration;
}

void AlignHorizontalGroup::Start()
{
    // Not only while it runs: a node that is hidden in between is aligned all the same.
    Realign().AddTo(Lifetime());
}

Task<> AlignHorizontalGroup::Realign()
{
    co_await NextFrame();
    const Ref<HorizontalLayoutGroup> group = HostObject().GetComponent<HorizontalLayoutGroup>();
    if (!group)
        co_return;

    group->SetEnabled(false);
    const ScopeExit resumeLayout{[&group] {
        if (group)
            group->SetEnabled(true);
    }};
    co_await NextFrame();
}
}
