#pragma once

#include "data/progress/EpisodeItemsUserModel.h"

namespace Vasker::Data
{
/// The saved state of a season's current episode. One object serves all of the season's episodes in turn.
class IEpisodeUserModel
{
public:
    virtual ~IEpisodeUserModel() = default;

    /// Never null, but empty until the episode has been started.
    virtual std::shared_ptr<IEpisodeItemsUserModel> EpisodeItemsUserModel() const = 0;

    /// Throws InvalidCast for anything but an EpisodeItemsUserModel, which alone can be saved.
    virtual void SetEpisodeItemsUserModel(const std::shared_ptr<IEpisodeItemsUserModel>& items) = 0;

    /// Starts again with no items. Whoever holds the old ones keeps them as they are.
    virtual void Complete() = 0;
};

class EpisodeUserModelBase : public IEpisodeUserModel
{
public:
    std::shared_ptr<IEpisodeItemsUserModel> EpisodeItemsUserModel() const final { return _episodeItemsUserModel; }
    void SetEpisodeItemsUserModel(const std::shared_ptr<IEpisodeItemsUserModel>& items) final;
    void Complete() final;

    virtual void DeclareMembers(JsonMembers& members);

protected:
    virtual void OnComplete() = 0;

private:
    using Items = Data::EpisodeItemsUserModel;

    std::shared_ptr<Items> _episodeItemsUserModel = std::make_shared<Items>();
};

class EpisodeUserModel final : public EpisodeUserModelBase
{
public:
    /// Only counted and saved. The game goes by the season's EpisodeNumber.
    int Number() const { return _number; }

    void DeclareMembers(JsonMembers& members) override;

private:
    void OnComplete() override;

    int _number = 1;
};
}
