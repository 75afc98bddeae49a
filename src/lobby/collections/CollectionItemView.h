#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "core/views/DisposableBehaviour.h"
#include "engine/ui/Button.h"
#include "lobby/collections/CollectionItemViewModel.h"

namespace Vasker::Lobby
{
/// A piece of a collection, or its main item: in colour once it is found, and until then a contour.
class CollectionItemView final : public DisposableBehaviour
{
public:
    class Factory
    {
    public:
        Factory(IAssetsProvider& assets, const CollectionItemViewModel::Factory& viewModels)
            : _assets{assets}, _viewModels{viewModels}
        {
        }

        Ref<CollectionItemView> Create(Node& parent, CollectionItemModel model) const;
        Ref<CollectionItemView> Create(Node& parent, const std::shared_ptr<CollectionItemViewModel>& viewModel) const;

    private:
        IAssetsProvider& _assets;
        const CollectionItemViewModel::Factory& _viewModels;
    };

    /// The view keeps the view-model, and disposes it when it goes.
    void Bind(const std::shared_ptr<CollectionItemViewModel>& viewModel);

    Ref<Image> IconImage;
    Ref<Vasker::Engine::Button> Button;
    Ref<Node> Alert;
    Material ContourOnlyMat;

private:
    void DeclareFields(FieldList& fields) override;
};
}
