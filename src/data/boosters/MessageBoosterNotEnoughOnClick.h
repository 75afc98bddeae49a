#pragma once

#include "core/messages/Message.h"
#include "data/Prelude.h"

namespace Vasker::Data
{
/// The player has tapped a booster of which none is left.
struct MessageBoosterNotEnoughOnClick final : IMessage
{
};
}
