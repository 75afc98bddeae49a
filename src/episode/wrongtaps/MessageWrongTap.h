#pragma once

#include "core/messages/MessagePlacement.h"
#include "engine/input/PointerEventData.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The player has tapped the field where there is nothing to find.
class MessageWrongTap final : public IMessagePlacement
{
public:
    explicit MessageWrongTap(Vasker::Engine::PointerEventData click) : PointerEventData{std::move(click)} {}

    std::string_view Placement() const override { return Placements::Game::WrongTap; }

    const Vasker::Engine::PointerEventData PointerEventData;
};
}
