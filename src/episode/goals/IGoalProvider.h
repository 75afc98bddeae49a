#pragma once

#include "engine/reactive/Observable.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// A slot of the goals panel. It goes with its episode.
class IGoalViewItem
{
public:
    virtual ~IGoalViewItem() = default;

    /// What found items fly to.
    virtual Ref<RectTransform> BGRectTransform() const = 0;
    virtual Ref<Image> Icon() const = 0;
    virtual Ref<Image> CompletionMarker() const = 0;

    /// A slot may have none.
    virtual Ref<Label> ProgressText() const = 0;
    virtual Observable<> Clicked() const = 0;
    virtual CompositeDisposable& Disposable() = 0;
};

class IGoalProvider
{
public:
    virtual ~IGoalProvider() = default;

    /// Empty when the running episode does not ask for such an item.
    virtual Ref<IGoalViewItem> TryGetViewByItemId(const std::string& itemId) const = 0;
};
}
