/*
 * Turns a lesson's type into a value that can be stored in a declaration and called later. Of<T>
 * fixes T inside two plain functions, and TutorialFactory calls the one that suits the kind of
 * lesson, with the container to build from.
 */
#pragma once

#include "engine/base/TypeName.h"
#include "engine/di/Container.h"
#include "tutorials/service/ITutorial.h"

namespace Vasker::Tutorials
{
/// A lesson's class as a value, for a declaration to name.
struct TutorialClass
{
    template <class T>
    static TutorialClass Of()
    {
        static_assert(std::derived_from<T, ITutorial>, "The type must implement ITutorial");
        static_assert(std::derived_from<T, TutorialBase> || std::derived_from<T, EpisodeTutorialBase>,
                      "A tutorial's base makes sure that its constructor accepts ITutorialData, and IEpisodeModel");

        TutorialClass type{TypeName<T>()};
        // Captures nothing, which is what lets the lambda become a function pointer.
        type.Create = [](Container& container, SharedTutorialData data) -> std::unique_ptr<ITutorial> {
            return container.Create<T>(data);
        };
        // Create is set for both kinds, but this one only for episode lessons. TutorialFactory
        // tells the kinds apart by its being null.
        if constexpr (std::derived_from<T, IEpisodeTutorial>)
        {
            type.CreateForEpisode = [](Container& container, SharedTutorialData data,
                                       SharedEpisodeModel episodeModel) -> std::unique_ptr<IEpisodeTutorial> {
                return container.Create<T>(data, episodeModel);
            };
        }
        return type;
    }

    // Only for messages, such as the factory's error.
    std::string Name;
    std::unique_ptr<ITutorial> (*Create)(Container&, SharedTutorialData) = nullptr;

    /// Null for a lobby lesson.
    std::unique_ptr<IEpisodeTutorial> (*CreateForEpisode)(Container&, SharedTutorialData, SharedEpisodeModel) = nullptr;
};
}
