#pragma once

#include "tutorials/service/ITutorial.h"

namespace Vasker::Engine
{
class SceneContainers;
}

namespace Vasker::Tutorials
{
/// A lesson gets the services of the scene that is active. Both throw for one that is of the other kind.
class ITutorialFactory
{
public:
    virtual ~ITutorialFactory() = default;

    virtual std::unique_ptr<IEpisodeTutorial> CreateTutorial(SharedTutorialData tutorialData,
                                                             SharedEpisodeModel episodeModel) const = 0;
    virtual std::unique_ptr<ITutorial> CreateTutorial(SharedTutorialData tutorialData) const = 0;
};

class TutorialFactory final : public ITutorialFactory
{
public:
    explicit TutorialFactory(const SceneContainers& containers) : _containers{containers} {}

    std::unique_ptr<IEpisodeTutorial> CreateTutorial(SharedTutorialData tutorialData,
                                                     SharedEpisodeModel episodeModel) const override;
    std::unique_ptr<ITutorial> CreateTutorial(SharedTutorialData tutorialData) const override;

private:
    const SceneContainers& _containers;
};
}
