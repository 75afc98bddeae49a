/*
 * Creates item views from a template and ties them to their view-models. A factory call makes the
 * view-model if it is given just a model, instantiates the template under the parent and binds the
 * two. From then on the view-model's properties drive the icon, its material and the alert, and
 * clicks go back to the view-model.
 */
#include "lobby/collections/CollectionItemView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<CollectionItemView> Registration;
}

Ref<CollectionItemView> CollectionItemView::Factory::Create(Node& parent, CollectionItemModel model) const
{
    return Create(parent, _viewModels.Create(std::move(model)));
}

Ref<CollectionItemView> CollectionItemView::Factory::Create(
    Node& parent, const std::shared_ptr<CollectionItemViewModel>& viewModel) const
{
    Node& source = _assets.GetAsset<Template>("CollectionItemView")->Root();
    const auto view = Scene::Instantiate(source, parent)->GetComponent<CollectionItemView>();
    view->Bind(viewModel);
    return view;
}

void CollectionItemView::Bind(const std::shared_ptr<CollectionItemViewModel>& viewModel)
{
    // The lambda owns a share of the view-model, so it is still there to be disposed when the view
    // goes.
    Subscription::OnDispose([viewModel] { viewModel->Dispose(); }).AddTo(Disposable());

    viewModel->Sprite()
        .Subscribe([this](const Ref<Sprite>& sprite) { IconImage->SetSprite(sprite); })
        .AddTo(Disposable());
    // An empty Material takes the contour off again once the item is found.
    viewModel->IsContourOnly()
        .Subscribe([this](bool isContour) { IconImage->SetMaterial(isContour ? ContourOnlyMat : Material{}); })
        .AddTo(Disposable());
    viewModel->WithAlert().Subscribe([this](bool isLit) { Alert->SetActive(isLit); }).AddTo(Disposable());
    // Passes the view's own rectangle, from which the view-model works out where the tooltip goes.
    Button->Clicked()
        .Subscribe([this, viewModel] { viewModel->HandleClick(*Transform().Rectangle()); })
        .AddTo(Disposable());
}

void CollectionItemView::DeclareFields(FieldList& fields)
{
    fields.Add("IconImage", IconImage).Add("Button", Button).Add("Alert", Alert).Add("ContourOnlyMat", ContourOnlyMat);
}
}
