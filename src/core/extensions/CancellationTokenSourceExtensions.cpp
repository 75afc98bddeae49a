#include "core/extensions/CancellationTokenSourceExtensions.h"

#include <utility>

namespace Vasker::Core::inline CancellationTokenSourceExtensions
{
void CancelAndDispose(std::optional<CancellationTokenSource>& source) noexcept
{
    // Taken out first, since whoever hears of the cancellation may put a new one there, or destroy its owner.
    if (std::optional<CancellationTokenSource> ending = std::exchange(source, std::nullopt))
        ending->Cancel();
}

CancellationTokenSource CancelAndCreate(std::optional<CancellationTokenSource>& source)
{
    return CancelAndCreateLinkedTokenSource(source, {});
}

CancellationTokenSource CancelAndCreateLinkedTokenSource(std::optional<CancellationTokenSource>& source,
                                                         std::initializer_list<CancellationToken> tokens)
{
    CancelAndDispose(source);
    return CancellationTokenSource::Linked(tokens);
}
}
