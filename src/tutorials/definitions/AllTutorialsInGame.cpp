/*
 * Sorts the rows of the tutorial table into one list for episodes and one for the lobby. Each row
 * is matched by its type to the class that plays it, and a row without such a class is logged and
 * left out. All of this happens in the constructor, and the lists do not change afterwards.
 */
#include "tutorials/definitions/AllTutorialsInGame.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "tutorials/lessons/BoosterLessons.h"
#include "tutorials/lessons/ChapterPanelLessons.h"
#include "tutorials/lessons/EpisodeTutorialGoals.h"
#include "tutorials/lessons/EpisodeTutorialZoom.h"
#include "tutorials/lessons/FocusLessons.h"
#include "tutorials/lessons/TutorialCollections.h"
#include "tutorials/service/TutorialClass.h"

#include <algorithm>

namespace Vasker::Tutorials
{
namespace
{
/// Null for a type that nothing plays.
const TutorialClass* ClassFor(TutorialType type)
{
    // Built on the first call and not changed again, so the pointers handed out stay valid. A new
    // type needs an entry here, or its rows are skipped.
    static const std::map<TutorialType, TutorialClass> classes{
        {TutorialType::EpisodeLaunch, TutorialClass::Of<TutorialEpisodeButton>()},
        {TutorialType::FirstSingleItem, TutorialClass::Of<EpisodeTutorialFirstItem>()},
        {TutorialType::GoalsPanel, TutorialClass::Of<EpisodeTutorialGoals>()},
        {TutorialType::Zoom, TutorialClass::Of<EpisodeTutorialZoom>()},
        {TutorialType::Hint, TutorialClass::Of<EpisodeTutorialHint>()},
        {TutorialType::Magnet, TutorialClass::Of<EpisodeTutorialMagnet>()},
        {TutorialType::Compass, TutorialClass::Of<EpisodeTutorialCompass>()},
        {TutorialType::Producer, TutorialClass::Of<EpisodeTutorialProducer>()},
        {TutorialType::ProducerItem, TutorialClass::Of<EpisodeTutorialProducerItem>()},
        {TutorialType::StandardEpisodeLaunch, TutorialClass::Of<TutorialEpisodeButtonStandard>()},
        {TutorialType::Collections, TutorialClass::Of<TutorialCollections>()}};

    const auto found = classes.find(type);
    return found == classes.end() ? nullptr : &found->second;
}
}

AllTutorialsInGame::AllTutorialsInGame(const ISheetDataProvider<TutorialData>& sheet)
{
    for (const auto& [id, row] : sheet.SheetData())
        Add(*row);
    // Sorted once all rows are in. Rows of equal order keep the sequence in which the sheet gives
    // them: orders 2, 1, 1 for rows A, B, C give B, C, A.
    std::ranges::stable_sort(_forEpisode, {}, &ITutorialData::Order);
    std::ranges::stable_sort(_forLobby, {}, &ITutorialData::Order);
}

void AllTutorialsInGame::Add(const TutorialData& row)
{
    // Null both for a row without a trigger and for one whose trigger is of another kind, so
    // either goes to the lobby's list.
    const auto trigger = std::dynamic_pointer_cast<const TutorialTriggerEpisode>(row.Trigger());
    const TutorialClass* type = ClassFor(row.TutorialType());
    // Checked before the trigger, so that a row without a class joins neither list. Its trigger
    // then only picks the word for the log.
    if (!type)
        Log::Error("Not found {} impl for {}! Skip it.", trigger ? "episodeTutorial" : "tutorial",
                   NameOf(row.TutorialType()));
    else if (trigger)
        _forEpisode.push_back(std::make_shared<TutorialEpisodeData>(row, *type, trigger));
    else
        _forLobby.push_back(std::make_shared<TutorialLobbyData>(row, *type));
}
}
