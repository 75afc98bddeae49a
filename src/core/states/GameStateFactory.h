/*
 * Creates game states from a StateType, handing it the container to build with. The template
 * overload turns a class into its StateType and ends in the same virtual Create.
 */
#pragma once

#include "core/states/GameStateProvider.h"

namespace Vasker::Core
{
class IGameStateFactory
{
public:
    virtual ~IGameStateFactory() = default;

    virtual std::unique_ptr<IGameStateBase> Create(const StateType& type) = 0;

    template <std::derived_from<IGameStateBase> State>
    std::unique_ptr<IGameStateBase> Create()
    {
        return Create(StateType::Of<State>());
    }
};

class GameStateFactory final : public IGameStateFactory
{
public:
    explicit GameStateFactory(Container& diContainer) : _diContainer{diContainer} {}

    using IGameStateFactory::Create;
    /* The using-declaration above keeps Create<State>() callable on this class, as this override
       would otherwise hide it. */
    std::unique_ptr<IGameStateBase> Create(const StateType& type) override { return type.Create(_diContainer); }

private:
    Container& _diContainer;
};
}
