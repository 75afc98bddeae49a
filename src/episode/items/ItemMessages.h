#pragma once

#include "core/messages/MessagePlacement.h"
#include "engine/scene/Node.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// A hint has marked that item.
class MarkedItemMessage final : public IMessage
{
public:
    explicit MarkedItemMessage(Ref<Node> itemTransform) : ItemTransform{std::move(itemTransform)} {}

    const Ref<Node> ItemTransform;
};

enum class DecorInteractableEntity
{
    Animal = 1
};

/// A piece of the scenery answers a tap. The placement is the address of its sound.
class MessageInteractableSoundTapped final : public IMessagePlacement
{
public:
    MessageInteractableSoundTapped(std::string placement, DecorInteractableEntity param)
        : Param{param}, _placement{std::move(placement)}
    {
    }

    std::string_view Placement() const override { return _placement; }

    const DecorInteractableEntity Param;

private:
    std::string _placement;
};
}
