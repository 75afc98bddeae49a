#pragma once

#include "core/Prelude.h"
#include "engine/async/Cancellation.h"

#include <optional>

namespace Vasker::Core
{
inline namespace CancellationTokenSourceExtensions
{
/// Cancels the source, if there is one, and leaves none. It never fails.
void CancelAndDispose(std::optional<CancellationTokenSource>& source) noexcept;

/// The same, and gives a source to take its place:
///
///     _request = CancelAndCreate(_request);
[[nodiscard]] CancellationTokenSource CancelAndCreate(std::optional<CancellationTokenSource>& source);

/// The new source is also cancelled by any of `tokens`.
[[nodiscard]] CancellationTokenSource CancelAndCreateLinkedTokenSource(std::optional<CancellationTokenSource>& source,
                                                                       std::initializer_list<CancellationToken> tokens);
}
}
