#pragma once

#include "core/messages/Message.h"
#include "engine/base/TypeName.h"

#include <string_view>

namespace Vasker::Core
{
/// A message with a tag that names a sound or an event of the UI.
class IMessagePlacement : public MessageInterface<IMessagePlacement, IMessage>
{
public:
    virtual std::string_view Placement() const = 0;
};

class MessagePlacement final : public IMessagePlacement
{
public:
    explicit MessagePlacement(std::string_view placement) : _placement{placement} {}

    std::string_view Placement() const override { return _placement; }

private:
    std::string _placement;
};

class IMessageActionButton : public MessageInterface<IMessageActionButton, IMessagePlacement>
{
};

/// A button was pressed. The placement is the name of the presser's class.
class MessageActionButton final : public IMessageActionButton
{
public:
    template <class T>
    static MessageActionButton Create(const T& invoker)
    {
        return MessageActionButton{TypeName(typeid(invoker))};
    }

    std::string_view Placement() const override { return _placement; }

private:
    explicit MessageActionButton(std::string placement) : _placement{std::move(placement)} {}

    std::string _placement;
};

namespace Placements
{
namespace Common
{
constexpr std::string_view RewardEffect = "msg_reward_effect";
}

namespace Game
{
constexpr std::string_view EpisodeCompleted = "msg_episode_completed";
constexpr std::string_view EpisodeTimeOut = "msg_episode_timeout";
constexpr std::string_view TutorialActivated = "msg_tutorial_activated";
constexpr std::string_view TutorialDeactivated = "msg_tutorial_deactivated";
constexpr std::string_view CoinsFly = "msg_coins_fly";
constexpr std::string_view ItemFound = "msg_item_found";
constexpr std::string_view WrongTap = "msg_wrong_tap";
constexpr std::string_view GiftOpen = "msg_gift_open";
}

namespace Windows
{
constexpr std::string_view RewardEffect = Common::RewardEffect;
}
}
}
