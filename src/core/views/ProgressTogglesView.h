#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/ui/Toggle.h"

namespace Vasker::Core
{
/// Shows a count as a row of toggles: those listed in `toggles`, or else all that are under its node.
class ProgressTogglesView final : public DisposableBehaviour
{
public:
    /// Switches the first `count` on and the rest off.
    void SetProgress(int count);

    /// Follows `progress` for as long as the view exists.
    void Bind(const Observable<int>& progress);

private:
    void DeclareFields(FieldList& fields) override;

    std::vector<Ref<Toggle>> _toggles;
};
}
