#pragma once

#include "data/rewards/RewardBundle.h"
#include "engine/async/Task.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class IWindowsService;

/// Only shows rewards. They have been granted before.
class IGiftPlayer
{
public:
    virtual ~IGiftPlayer() = default;

    /// Ends when the player has closed the gift, or at once without a bundle. If anything else takes the window away,
    /// it ends cancelled. Ending the task closes the window.
    virtual Task<> Play(std::shared_ptr<const IRewardBundle> rewardBundle, bool isChapterEnd, bool nextSeasonUnlocked,
                        std::string nextSeasonID) = 0;
};

class GiftPlayer final : public IGiftPlayer
{
public:
    explicit GiftPlayer(IWindowsService& windows) : _windows{windows} {}

    Task<> Play(std::shared_ptr<const IRewardBundle> rewardBundle, bool isChapterEnd, bool nextSeasonUnlocked,
                std::string nextSeasonID) override;

private:
    IWindowsService& _windows;
};
}
