/*
 * Opens the gift window, waits until it is gone, and tells a close by the player from a close by
 * anything else.
 */
#include "windows/gift/GiftPlayer.h"

#include "windows/gift/WindowGift.h"
#include "windows/stack/ShowWindow.h"

namespace Vasker::Windows
{
Task<> GiftPlayer::Play(std::shared_ptr<const IRewardBundle> rewardBundle, bool isChapterEnd, bool nextSeasonUnlocked,
                        std::string nextSeasonID)
{
    if (!rewardBundle)
        co_return;

    // Shared, since the window's close may finish after this task has been ended.
    const auto isClosed = std::make_shared<bool>(false);
    const auto close = [this, isClosed] { _windows.CloseTopmostWindow([isClosed] { *isClosed = true; }); };
    const WindowGift::Payload payload{rewardBundle, isChapterEnd, nextSeasonUnlocked, nextSeasonID};
    const bool wasShown = co_await ShowWindow<WindowGift>(_windows, payload, close);
    // After the player's close the flag is true and the task ends normally. A window that was
    // shown and went away with the flag still false ends it as cancelled.
    if (wasShown && !*isClosed)
        throw OperationCanceled{};
}
}
