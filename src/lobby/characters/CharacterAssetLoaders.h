#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/seasons/SeasonDataProvider.h"
#include "lobby/ports/FeatureAssetLoaders.h"

namespace Vasker::Lobby
{
/// Whoever asks for one gets a new one, and so releases only what it has loaded itself.
class ICharacters2DAssetsLoaderTransient
{
public:
    virtual ~ICharacters2DAssetsLoaderTransient() = default;

    virtual Task<> Preload(const std::vector<std::string>& characterIDs) = 0;
    virtual void ReleaseAll() = 0;
};

class Characters2DAssetsLoaderTransient final : public ICharacters2DAssetsLoaderTransient, public IAssetsHolder
{
public:
    explicit Characters2DAssetsLoaderTransient(IAssetsProvider& assets) : _assets{assets} {}

    Task<> Preload(const std::vector<std::string>& characterIDs) override;
    void ReleaseAll() override { _assets.ReleaseAll(*this); }

private:
    IAssetsProvider& _assets;
};

/// Loads the neighbours of the chapters that can be played.
class AllSeasonsCharactersPreloader final : public ILobbyFeatureAssetLoader
{
public:
    AllSeasonsCharactersPreloader(std::shared_ptr<ICharacters2DAssetsLoaderTransient> characters,
                                  const ISeasonDataProvider& seasons)
        : _characters{std::move(characters)}, _seasons{seasons}
    {
    }

    Task<> Preload() override;
    void ReleaseAll() override { _characters->ReleaseAll(); }

private:
    std::shared_ptr<ICharacters2DAssetsLoaderTransient> _characters;
    const ISeasonDataProvider& _seasons;
};
}
