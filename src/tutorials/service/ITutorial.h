#pragma once

#include "episode/model/IEpisodeModel.h"
#include "tutorials/definitions/ITutorialData.h"

namespace Vasker::Tutorials
{
/// One run of a lesson. Its task is destroyed where it waits if its scene goes, while the overlay and the touch lock
/// live on, so a lesson undoes everything in scope guards.
class ITutorial
{
public:
    virtual ~ITutorial() = default;

    virtual Lobby::TutorialType TutorialType() const = 0;
    virtual Task<> Execute(CancellationToken token) = 0;
};

class IEpisodeTutorial : public ITutorial
{
};

class TutorialBase : public ITutorial
{
public:
    Lobby::TutorialType TutorialType() const final { return TutorialData->TutorialType(); }

protected:
    explicit TutorialBase(SharedTutorialData tutorialData) : TutorialData{std::move(tutorialData)} {}

    const SharedTutorialData TutorialData;
};

class EpisodeTutorialBase : public IEpisodeTutorial
{
public:
    Lobby::TutorialType TutorialType() const final { return TutorialData->TutorialType(); }

protected:
    EpisodeTutorialBase(SharedTutorialData tutorialData, SharedEpisodeModel episodeModel)
        : TutorialData{std::move(tutorialData)}, EpisodeModel{std::move(episodeModel)}
    {
    }

    const SharedTutorialData TutorialData;
    const SharedEpisodeModel EpisodeModel;
};
}
