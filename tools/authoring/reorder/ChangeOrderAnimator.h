#pragma once

#include "authoring/Prelude.h"
#include "engine/async/Task.h"
#include "engine/base/Seconds.h"
#include "engine/scene/RectTransform.h"

namespace Vasker::Authoring::ChangeOrderAnimator
{
using Views = std::vector<Ref<RectTransform>>;

/// Puts the children of a horizontal layout group into the order of `sortedViews`, and slides those that are among
/// `views` from their old places to their new ones. The container keeps its size meanwhile, and gets its layout back
/// however the task ends. Fails, before it changes anything, for an empty Ref and for a container without such a group.
Task<> AnimateViewPositions(Views views, Views sortedViews, Ref<RectTransform> container, Seconds duration);

/// The same where all of them slide.
Task<> AnimateViewPositions(Views sortedViews, Ref<RectTransform> container, Seconds duration);
}
