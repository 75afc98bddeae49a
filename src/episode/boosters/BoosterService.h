/*
 * Declares the lookup from a booster type to its behaviour, and the service that runs one on
 * request. The service holds the tasks of running boosters, while the behaviours belong to others.
 * Payment is left to the caller, who learns from the result whether there was a use to charge for.
 */
#pragma once

#include "episode/boosters/BoosterBehaviour.h"

namespace Vasker::Episode
{
// Names are enough here; the .cpp needs the full classes to convert them to IBoosterBehaviour.
class ClassicHintBehaviour;
class CompassBehaviour;
class MagnetBehaviour;

class IBoosterBehaviourProvider
{
public:
    virtual ~IBoosterBehaviourProvider() = default;

    /// Throws for a number that is no booster's.
    virtual IBoosterBehaviour& GetBehaviour(BoosterType boosterType) const = 0;
};

class BoosterBehaviourProvider final : public IBoosterBehaviourProvider
{
public:
    BoosterBehaviourProvider(ClassicHintBehaviour& hint, MagnetBehaviour& magnet, CompassBehaviour& compass);

    IBoosterBehaviour& GetBehaviour(BoosterType boosterType) const override;

private:
    IBoosterBehaviour& _hint;
    IBoosterBehaviour& _magnet;
    IBoosterBehaviour& _compass;
};

class IBoosterService
{
public:
    virtual ~IBoosterService() = default;

    /// False when the booster can't run just now. It charges nothing either way.
    virtual bool TryExecute(BoosterType boosterType) = 0;
};

class BoosterService final : public IBoosterService, public IDisposable
{
public:
    explicit BoosterService(const IBoosterBehaviourProvider& behaviours) : _behaviours{behaviours} {}

    bool TryExecute(BoosterType boosterType) override;
    // Lets go of the tasks that TryExecute has kept.
    void Dispose() override { _running.Dispose(); }

private:
    const IBoosterBehaviourProvider& _behaviours;
    CompositeDisposable _running;
};
}
