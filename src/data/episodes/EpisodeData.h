#pragma once

#include "data/episodes/SeasonEpisode.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
/// A narrative episode. It is found by its season and number, not by its row's ID.
class IEpisodeData
{
public:
    virtual ~IEpisodeData() = default;

    virtual const std::string& Season() const = 0;
    virtual int EpisodeNumber() const = 0;

    /// The ID of what finishing it earns; may be empty.
    virtual const std::string& CollectionItem() const = 0;

    /// The ID of the dialogue that opens it; may be empty.
    virtual const std::string& DialogueStart() const = 0;

    Data::SeasonEpisode SeasonEpisode() const { return {Season(), EpisodeNumber()}; }
};

class EpisodeData final : public SheetData, public IEpisodeData
{
public:
    const std::string& Season() const override { return _season; }
    int EpisodeNumber() const override { return _episodeNumber; }
    const std::string& CollectionItem() const override { return _collectionItem; }
    const std::string& DialogueStart() const override { return _dialogueStart; }

    void DeclareMembers(JsonMembers& members) override;

private:
    std::string _season;
    int _episodeNumber = 0;
    std::string _collectionItem;
    std::string _dialogueStart;
};
}
