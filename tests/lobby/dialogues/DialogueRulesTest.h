/*
 * Builds the data providers for phrases, seasons and episodes from JSON texts, and on top of them
 * the two providers that tell which dialogue is due in an episode and in the lobby. Derived tests
 * supply the tables and then change Played and Progress to move the answers.
 */
#pragma once

#include "lobby/dialogues/DueDialoguesProviders.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"

namespace Vasker::Lobby
{
/// The rules of which dialogue is due, over three small tables and an unsaved game.
class DialogueRulesTest : public EngineTest
{
protected:
    DialogueRulesTest(std::string_view phrases, std::string_view seasons, std::string_view episodes)
        : PhraseRows{SheetOf<PhraseData>(phrases)}, SeasonRows{SheetOf<SeasonClassicData>(seasons)},
          EpisodeRows{SheetOf<EpisodeData>(episodes)}
    {
    }

    // Members are built in this order and the later ones take references to the earlier: rows,
    // then seasons and episodes, then dialogues, then the two providers. Moving one up would hand
    // it an object that does not exist yet.
    const std::shared_ptr<ISheetDataProvider<PhraseData>> PhraseRows;
    const std::shared_ptr<ISheetDataProvider<SeasonClassicData>> SeasonRows;
    const std::shared_ptr<ISheetDataProvider<EpisodeData>> EpisodeRows;
    const OrderedSheetDataCollection<SeasonClassicData> AllSeasons{*SeasonRows};
    const EpisodeDataProvider AllEpisodes{*EpisodeRows};
    const DialogueDataProvider Dialogues{*PhraseRows, AllEpisodes, AllSeasons};
    UnsavedModel<DialoguesPlayedUserModel> Played;
    UnsavedModel<GameProgressUserModel> Progress;
    const EpisodeDialoguesProvider InEpisodes{Dialogues, Played, AllEpisodes};
    const LobbyStartDialogueProvider InLobby{Dialogues, Played, Progress};
};
}
