/*
 * Checks the game's tables against the packed assets, against the facts taken from the episodes
 * and against each other, and returns a list of faults. AuditTables makes one TableAuditor, whose
 * constructor gathers the asset names and the dialogue IDs into sets. Audit then runs a method for
 * each group of tables, and these use the small Need helpers to look a name up and record a fault
 * when it is missing. A fault doesn't stop the audit, so one run reports the faults of all the
 * groups.
 */
#include "audit/TableAudit.h"

#include "data/episodes/EpisodeAddressProvider.h"
#include "data/episodes/EpisodeData.h"
#include "data/episodes/ItemData.h"
#include "data/rewards/ExchangeSheetData.h"
#include "data/rewards/RewardableSheetData.h"
#include "data/seasons/SeasonData.h"
#include "engine/base/TypeName.h"
#include "lobby/collections/CollectionItemData.h"
#include "lobby/dialogues/CharacterSheetData.h"
#include "lobby/dialogues/PhraseData.h"
#include "lobby/dialogues/chat/RewardPhrase.h"
#include "lobby/diary/DiaryPageData.h"
#include "lobby/map/CharacterInteractionPhraseData.h"
#include "lobby/splash/ClusterArtAssetLoader.h"
#include "tutorials/definitions/TutorialData.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Vasker::Audit
{
using namespace Data;
using Engine::AssetKind;
using Lobby::TutorialType;

namespace
{
// Meant for a single Audit, which moves the collected faults out. It keeps references to the
// tables and the episodes, so both must outlive it.
class TableAuditor
{
public:
    TableAuditor(const ISpreadSheetsDatabase& tables, const Engine::CatalogueIndex& index,
                 const std::map<std::string, EpisodeFacts>& episodes)
        : _tables{tables}, _episodes{episodes}
    {
        for (const Engine::AssetRecord& asset : index.Assets)
            _assets.insert({asset.Kind, asset.Name});
        // PhraseData has a row for each phrase, and phrases of one dialogue share its ID. A
        // dialogue therefore exists as soon as one phrase names it.
        for (const auto& [id, phrase] : Rows<Lobby::PhraseData>())
            _dialogues.insert(phrase->DialogueID());
    }

    // The order of the calls is the order of the faults in the result; no group relies on another
    // having run.
    std::vector<TableFault> Audit()
    {
        AuditSeasons();
        AuditEpisodes();
        AuditItems();
        AuditCollections();
        AuditCharacterLines();
        AuditRewards();
        AuditLessons();
        return std::move(_faults);
    }

private:
    template <class T>
    const SheetRows<T>& Rows() const
    {
        return _tables.GetSpreadSheetDataID<T>();
    }

    template <class T>
    bool HasRow(const std::string& id) const
    {
        return Rows<T>().contains(id);
    }

    // The row's type gives the table's name in the fault, so a check must be given the type of the
    // table at fault and not of the one it looked in.
    template <class T>
    void Fault(const std::string& row, std::string problem)
    {
        _faults.push_back({Engine::TypeName<T>(), row, std::move(problem)});
    }

    // The kind is part of the key: a sprite doesn't stand in for a template of the same name.
    bool HasAsset(AssetKind kind, const std::string& name) const { return _assets.contains({kind, name}); }

    /// Empty is allowed wherever a row may go without.
    template <class T>
    void NeedDialogue(const std::string& row, const std::string& dialogue)
    {
        if (!dialogue.empty() && !_dialogues.contains(dialogue))
            Fault<T>(row, fmt::format("names the dialogue \"{}\", which no row of PhraseData has", dialogue));
    }

    template <class T>
    void NeedCharacter(const std::string& row, const std::string& character)
    {
        // No exception for an empty ID here, unlike for dialogues: it is looked up like any other.
        if (!HasRow<Lobby::CharacterSheetData>(character))
            Fault<T>(row, fmt::format("names the character \"{}\", which has no row in CharacterSheetData", character));
    }

    template <class T>
    void NeedSprite(const std::string& row, const std::string& sprite)
    {
        if (!HasAsset(AssetKind::Sprite, sprite))
            Fault<T>(row, fmt::format("needs the sprite \"{}\", which the content doesn't have", sprite));
    }

    template <class T>
    void NeedAsset(const std::string& row, AssetKind kind, const std::string& name, std::string_view what)
    {
        // `what` is just the word for the asset in the message; the kind and the name decide the
        // lookup.
        if (!HasAsset(kind, name))
            Fault<T>(row, fmt::format("needs the {} \"{}\", which the content doesn't have", what, name));
    }

    template <class T>
    void NeedSeason(const std::string& row, const std::string& season)
    {
        if (!HasRow<SeasonClassicData>(season))
            Fault<T>(row, fmt::format("names the chapter \"{}\", which has no row in SeasonClassicData", season));
    }

    /// The template of a narrative episode, when the content has it.
    const EpisodeFacts* EpisodeOf(const IEpisodeData& episode) const
    {
        // The episodes are keyed by the name that this function makes of chapter and number, so
        // the caller has to fill the map under the same names. The pointer leads into that map.
        const auto found =
            _episodes.find(EpisodeAddressTemplate::ClassicEpisodeTemplate(episode.Season(), episode.EpisodeNumber()));
        return found != _episodes.end() ? &found->second : nullptr;
    }

    void AuditSeasons()
    {
        // The chapter's place in the table, from 1. It counts chapters that aren't in the game
        // too, so it has to go up before the `continue`: the third row asks for splash 3 even if
        // the second is not in the game. AuditLessons numbers the chapters the same way.
        int number = 0;
        for (const auto& [id, season] : Rows<SeasonClassicData>())
        {
            ++number;
            NeedCharacter<SeasonClassicData>(id, season->Character());
            // The character's ID serves twice, as a row in CharacterSheetData and as the name of a
            // template.
            NeedAsset<SeasonClassicData>(id, AssetKind::Template, season->Character(), "character");
            NeedDialogue<SeasonClassicData>(id, season->DialogueStart());
            NeedDialogue<SeasonClassicData>(id, season->DialogueFinish());
            NeedSprite<SeasonClassicData>(id, id + "_preview_circle");
            // The locked window shows it.
            NeedSprite<SeasonClassicData>(id, id + "_preview");
            // What comes above is needed for any chapter in the table; the splash and the tune are
            // needed for one with the status InGame.
            if (season->Status() != SeasonStatus::InGame)
                continue;
            NeedAsset<SeasonClassicData>(id, AssetKind::Template,
                                         Lobby::ClusterArtAssetAddresses{}.GetConcreteClusterPrefabAddress(number),
                                         "splash");
            NeedAsset<SeasonClassicData>(id, AssetKind::AudioClip, "bg_music_" + id, "tune");
        }
        for (const auto& [id, page] : Rows<Lobby::DiaryPageData>())
            NeedSeason<Lobby::DiaryPageData>(id, page->SeasonID());
    }

    // An episode's chapter and starting dialogue are checked whatever its state; the template and
    // the award are not when the chapter isn't ready.
    void AuditEpisodes()
    {
        for (const auto& [id, episode] : Rows<EpisodeData>())
        {
            NeedSeason<EpisodeData>(id, episode->Season());
            NeedDialogue<EpisodeData>(id, episode->DialogueStart());
            // A chapter that isn't ready shows as locked, so its episodes may still be on their way.
            const auto season = Rows<SeasonClassicData>().find(episode->Season());
            // Skips for NotReady alone. An episode whose chapter has no row goes on to the checks
            // below, besides the fault from NeedSeason.
            if (season != Rows<SeasonClassicData>().end() && season->second->Status() == SeasonStatus::NotReady)
                continue;
            const std::string name =
                EpisodeAddressTemplate::ClassicEpisodeTemplate(episode->Season(), episode->EpisodeNumber());
            const EpisodeFacts* facts = EpisodeOf(*episode);
            // Without the template there are no goals to compare the award with, so the row gets
            // this fault and no more.
            if (!facts)
            {
                Fault<EpisodeData>(id, fmt::format("needs the episode \"{}\", which the content doesn't have", name));
                continue;
            }
            const std::string& piece = episode->CollectionItem();
            // The tests form a chain, so one award brings at most one fault: missing, then not a
            // goal of this episode, then unknown to CollectionItemData.
            if (piece.empty())
                Fault<EpisodeData>(id, "names no CollectionItem");
            else if (std::ranges::count(facts->Goals, piece) == 0)
                Fault<EpisodeData>(id, fmt::format("awards \"{}\", which isn't a goal of {}", piece, name));
            else if (!HasRow<Lobby::CollectionItemData>(piece))
                Fault<EpisodeData>(id, fmt::format("awards \"{}\", which has no row in CollectionItemData", piece));
        }
    }

    // Goes from the episodes to the table, so a row of ItemData that no episode has as a goal
    // isn't reported.
    void AuditItems()
    {
        // The goals of all episodes are merged first, so a goal that appears in ten episodes is
        // reported once and not ten times.
        std::set<std::string> goals;
        for (const auto& [name, episode] : _episodes)
            goals.insert(episode.Goals.begin(), episode.Goals.end());
        for (const std::string& goal : goals)
        {
            // The two tests are independent: a goal can lack both its row and its icon, and then
            // gets two faults.
            if (!HasRow<ItemData>(goal))
                _faults.push_back({"ItemData", goal, "is a goal in the episodes, but has no row, so it has no name"});
            if (!HasAsset(AssetKind::Sprite, goal + "_ui"))
                _faults.push_back({"ItemData", goal,
                                   fmt::format("is a goal, but the sprite \"{}_ui\" for its icon is missing", goal)});
        }
    }

    void AuditCollections()
    {
        for (const auto& [id, piece] : Rows<Lobby::CollectionItemData>())
        {
            // The icon and the name are looked up by the field item's ID, which may differ from
            // the ID of the row; the fault names the row.
            NeedSprite<Lobby::CollectionItemData>(id, piece->FieldItemID() + "_ui");
            if (!HasRow<ItemData>(piece->FieldItemID()))
                Fault<Lobby::CollectionItemData>(
                    id, fmt::format("names the item \"{}\", which has no row in ItemData", piece->FieldItemID()));
            // The dialogue that ends the chapter shows the whole.
            if (piece->IsMain())
                NeedSprite<Lobby::CollectionItemData>(id, piece->FieldItemID());
            const std::string& collection = piece->CollectionID();
            // The chapter is what follows the prefix: "collection_spring" is checked as the
            // chapter "spring". Without the prefix there is nothing to look up, so the form itself
            // is the fault.
            if (!collection.starts_with("collection_"))
                Fault<Lobby::CollectionItemData>(
                    id, fmt::format("belongs to \"{}\", which is no collection_<chapter>", collection));
            else
                NeedSeason<Lobby::CollectionItemData>(id, collection.substr(std::string_view{"collection_"}.size()));
        }
    }

    void AuditCharacterLines()
    {
        for (const auto& [id, phrase] : Rows<Lobby::PhraseData>())
        {
            NeedCharacter<Lobby::PhraseData>(id, phrase->CharacterID());
            // An empty result means that the phrase shows no item, and then no sprite is needed.
            if (const std::string shown = Lobby::RewardPhrase::ItemIdOf(*phrase); !shown.empty())
                NeedSprite<Lobby::PhraseData>(id, shown);
        }
        for (const auto& [id, line] : Rows<Lobby::CharacterInteractionPhraseData>())
            NeedCharacter<Lobby::CharacterInteractionPhraseData>(id, line->CharacterID());
    }

    // The reward rows are checked for being there, and the exchange offers for their amounts.
    void AuditRewards()
    {
        // These IDs are constants in the code, so no other table would bring a missing one to
        // light.
        for (const char* id :
             {InGameRewardsSheetData::NarrativeEpisodeFinish, InGameRewardsSheetData::StandardEpisodeFinish,
              InGameRewardsSheetData::ChapterFinish, InGameRewardsSheetData::CompletedCollection})
        {
            if (!HasRow<InGameRewardsSheetData>(id))
                Fault<InGameRewardsSheetData>(id, "is missing, and the game pays it out");
        }
        for (const auto& [id, offer] : Rows<ExchangeSheetData>())
        {
            // Both sides of the offer go through the same test, and the word beside each tells
            // them apart in the message.
            for (const auto& [what, reward] :
                 {std::pair{"price", offer->Spend()}, std::pair{"amount", offer->Receive()}})
            {
                // The cast gives null for a reward that is absent or isn't an AReward, and that is
                // reported like an amount below 1. An amount of 1 passes, and 0 doesn't.
                const auto* amount = dynamic_cast<const AReward*>(reward.get());
                if (!amount || amount->Value() < 1)
                    Fault<ExchangeSheetData>(id, fmt::format("has a {} below 1", what));
            }
        }
    }

    // Follows each lesson that an episode triggers to its chapter, its row and its template, and
    // tests whether the moment and the thing it points at exist there. In an episode that ends at
    // 10 finds, a lesson may be due at 0 to 9.
    void AuditLessons()
    {
        // Copied into a list because a trigger names its chapter by number, which the rows by ID
        // can't be asked for.
        std::vector<SheetRow<SeasonClassicData>> seasons;
        for (const auto& [id, season] : Rows<SeasonClassicData>())
            seasons.push_back(season);

        for (const auto& [id, lesson] : Rows<Tutorials::TutorialData>())
        {
            // Lessons with another kind of trigger have no episode to check and are passed over.
            const auto* trigger = dynamic_cast<const Tutorials::TutorialTriggerEpisode*>(lesson->Trigger().get());
            if (!trigger)
                continue;
            // With five chapters, 1 to 5 pass. This must come before the lookup below, which uses
            // the number less 1 as its index.
            if (trigger->Season < 1 || trigger->Season > static_cast<int>(seasons.size()))
            {
                Fault<Tutorials::TutorialData>(
                    id, fmt::format("is due in chapter {}, which doesn't exist", trigger->Season));
                continue;
            }
            const std::string& season = seasons[trigger->Season - 1]->ID();
            const auto episode = std::ranges::find_if(Rows<EpisodeData>(), [&](const auto& row) {
                return row.second->Season() == season && row.second->EpisodeNumber() == trigger->Episode;
            });
            // Null both when the table has no such episode and when the content has no template
            // for it; the two share one fault. Unlike AuditEpisodes, this makes no exception for a
            // chapter that isn't ready.
            const EpisodeFacts* facts = episode != Rows<EpisodeData>().end() ? EpisodeOf(*episode->second) : nullptr;
            const std::string where = fmt::format("{} episode {}", season, trigger->Episode);
            if (!facts)
            {
                Fault<Tutorials::TutorialData>(id, fmt::format("is due in {}, which doesn't exist", where));
                continue;
            }
            // At the last find the episode is over.
            if (trigger->FoundItems < 0 || trigger->FoundItems >= facts->Finds)
                Fault<Tutorials::TutorialData>(
                    id, fmt::format("is due at {} finds, but {} ends at {}", trigger->FoundItems, where, facts->Finds));
            const TutorialType type = lesson->TutorialType();
            // Both types need a producer in the episode, whereas the test after this one wants an
            // item that stands by itself.
            if ((type == TutorialType::Producer || type == TutorialType::ProducerItem) && facts->Producers == 0)
                Fault<Tutorials::TutorialData>(id, fmt::format("points at a producer, but {} has none", where));
            if (type == TutorialType::FirstSingleItem && facts->SingleItems == 0)
                Fault<Tutorials::TutorialData>(id, fmt::format("points at an item, but {} has none by itself", where));
        }
    }

    const ISpreadSheetsDatabase& _tables;
    const std::map<std::string, EpisodeFacts>& _episodes;
    // Filled in the constructor and not changed after it, like the dialogues, so the checks can
    // run in any order.
    std::set<std::pair<AssetKind, std::string>> _assets;
    std::set<std::string> _dialogues;
    std::vector<TableFault> _faults;
};
}

// An empty result means that no check found a fault. The auditor lives for this one call, so its
// references needn't last longer than the arguments.
std::vector<TableFault> AuditTables(const ISpreadSheetsDatabase& tables, const Engine::CatalogueIndex& index,
                                    const std::map<std::string, EpisodeFacts>& episodes)
{
    return TableAuditor{tables, index, episodes}.Audit();
}
}
