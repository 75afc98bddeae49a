#pragma once

#include "data/sheets/ISheetDataProvider.h"
#include "tutorials/definitions/ITutorialData.h"

namespace Vasker::Tutorials
{
/// The table's lessons, by their order. A row's trigger alone decides which list it joins.
class AllTutorialsInGame final
{
public:
    template <class T>
    using List = std::vector<std::shared_ptr<const T>>;

    explicit AllTutorialsInGame(const ISheetDataProvider<TutorialData>& sheet);

    const List<TutorialEpisodeData>& AllTutorialsForEpisode() const { return _forEpisode; }
    const List<TutorialLobbyData>& AllTutorialsForLobby() const { return _forLobby; }

private:
    void Add(const TutorialData& row);

    List<TutorialEpisodeData> _forEpisode;
    List<TutorialLobbyData> _forLobby;
};
}
