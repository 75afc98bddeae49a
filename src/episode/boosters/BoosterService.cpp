/*
 * Finds the behaviour for a booster type and runs it if it can run, keeping the task it returns
 * until the service is disposed.
 */
#include "episode/boosters/BoosterService.h"

#include "core/errors/Errors.h"
#include "episode/boosters/ClassicHintBehaviour.h"
#include "episode/boosters/CompassBehaviour.h"
#include "episode/boosters/MagnetBehaviour.h"

namespace Vasker::Episode
{
BoosterBehaviourProvider::BoosterBehaviourProvider(ClassicHintBehaviour& hint, MagnetBehaviour& magnet,
                                                   CompassBehaviour& compass)
    : _hint{hint}, _magnet{magnet}, _compass{compass}
{
}

IBoosterBehaviour& BoosterBehaviourProvider::GetBehaviour(BoosterType boosterType) const
{
    switch (boosterType)
    {
    case BoosterType::Hint:
        return _hint;
    case BoosterType::Magnet:
        return _magnet;
    case BoosterType::Compass:
        return _compass;
    }
    // Reached only by a number cast to BoosterType that matches no case.
    throw ArgumentOutOfRange{"boosterType", static_cast<int>(boosterType)};
}

bool BoosterService::TryExecute(BoosterType boosterType)
{
    IBoosterBehaviour& behaviour = _behaviours.GetBehaviour(boosterType);
    if (!behaviour.CanExecute())
        return false;
    // The caller gets true without waiting for the task, so a booster's show may still be playing
    // when it is charged.
    behaviour.Execute().AddTo(_running);
    return true;
}
}
