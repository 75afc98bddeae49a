/*
 * Creates a lesson by calling the function that its data's class value holds. The container is
 * looked up at each call, so the lesson gets the services of the scene active at that moment.
 */
#include "tutorials/service/TutorialFactory.h"

#include "engine/di/SceneContainers.h"
#include "tutorials/service/TutorialClass.h"

namespace Vasker::Tutorials
{
std::unique_ptr<IEpisodeTutorial> TutorialFactory::CreateTutorial(SharedTutorialData tutorialData,
                                                                  SharedEpisodeModel episodeModel) const
{
    const TutorialClass& type = tutorialData->Type();
    // Tested here to give an error that names the class, as calling a null function pointer is
    // undefined.
    if (!type.CreateForEpisode)
        throw std::logic_error{"Type " + type.Name + " must implement IEpisodeTutorial"};
    return type.CreateForEpisode(_containers.Active(), tutorialData, std::move(episodeModel));
}

std::unique_ptr<ITutorial> TutorialFactory::CreateTutorial(SharedTutorialData tutorialData) const
{
    return tutorialData->Type().Create(_containers.Active(), tutorialData);
}
}
