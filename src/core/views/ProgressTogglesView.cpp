/*
 * Turns a count into toggle states, set directly or from a stream.
 */
#include "core/views/ProgressTogglesView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ProgressTogglesView> Registration;
}

void ProgressTogglesView::SetProgress(int count)
{
    // Looked up when first needed and then kept, so toggles added later are not counted.
    if (_toggles.empty())
        _toggles = HostObject().GetComponentsInChildren<Toggle>(Inactive::Include);
    // With 3 toggles a count of 2 gives on, on, off. A count of 0 or less turns all off, and 5
    // turns all on.
    for (int index = 0; const Ref<Toggle>& toggle : _toggles)
        toggle->SetOn(index++ < count);
}

void ProgressTogglesView::Bind(const Observable<int>& progress)
{
    progress.Subscribe([this](int count) { SetProgress(count); }).AddTo(Disposable());
}

void ProgressTogglesView::DeclareFields(FieldList& fields)
{
    fields.Add("toggles", _toggles);
}
}
