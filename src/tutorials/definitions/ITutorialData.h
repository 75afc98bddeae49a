/*
 * Keeps a read-only copy of what a table row says about a lesson, next to a reference to the class
 * that plays it. The base holds the type, text and order that both kinds of lesson share. The two
 * final classes differ in the trigger: the episode kind stores one and hands out the same object,
 * while the lobby kind makes an empty one on request.
 */
#pragma once

#include "tutorials/definitions/TutorialData.h"

namespace Vasker::Tutorials
{
struct TutorialClass;

/// A lesson that the table declares: its row, and the class that plays it.
class ITutorialData
{
public:
    virtual ~ITutorialData() = default;

    Lobby::TutorialType TutorialType() const { return _tutorialType; }
    virtual std::shared_ptr<const ITutorialTrigger> Trigger() const = 0;
    const TutorialClass& Type() const { return _type; }
    const std::string& DefaultText() const { return _defaultText; }
    int Order() const { return _order; }

protected:
    ITutorialData(const TutorialData& row, const TutorialClass& type)
        : _tutorialType{row.TutorialType()}, _type{type}, _defaultText{row.DefaultText()}, _order{row.Order()}
    {
    }

private:
    Lobby::TutorialType _tutorialType;
    // Held by reference, so the TutorialClass must outlive this object. The row is only copied
    // from and may go.
    const TutorialClass& _type;
    std::string _defaultText;
    int _order;
};

using SharedTutorialData = std::shared_ptr<const ITutorialData>;

class TutorialEpisodeData final : public ITutorialData
{
public:
    TutorialEpisodeData(const TutorialData& row, const TutorialClass& type,
                        std::shared_ptr<const Tutorials::TutorialTriggerEpisode> trigger)
        : ITutorialData{row, type}, _trigger{std::move(trigger)}
    {
    }

    // Dereferences without a check, so the constructor must be given a trigger that is not null.
    const Tutorials::TutorialTriggerEpisode& TutorialTriggerEpisode() const { return *_trigger; }
    std::shared_ptr<const ITutorialTrigger> Trigger() const override { return _trigger; }

private:
    std::shared_ptr<const Tutorials::TutorialTriggerEpisode> _trigger;
};

class TutorialLobbyData final : public ITutorialData
{
public:
    TutorialLobbyData(const TutorialData& row, const TutorialClass& type) : ITutorialData{row, type} {}

    std::shared_ptr<const ITutorialTrigger> Trigger() const override
    {
        // A new object on each call, so pointers from two calls never compare equal while both are
        // held.
        return std::make_shared<TutorialTriggerEmpty>();
    }
};
}
