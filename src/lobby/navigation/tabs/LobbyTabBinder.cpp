/*
 * Joins a tab's model to its view for the life of that view. The model's on state goes into a
 * LobbyTabViewModel, whose properties drive the images, the button and the icon, while the lock
 * state picks the sprite directly. Clicks travel the other way, through OnClick to the model. The
 * subscriptions go into the view's Disposable, which is why their callbacks may hold the view by
 * reference.
 */
#include "lobby/navigation/tabs/LobbyTabBinder.h"

#include "core/messages/MessagePlacement.h"
#include "lobby/navigation/tabs/LobbyTabViewModel.h"

namespace Vasker::Lobby
{
namespace
{
using TabGraphic = LobbyTabViewModel::Graphic;

Image& ImageOf(const ILobbyTabView& view, TabGraphic graphic)
{
    return graphic == TabGraphic::OnImage ? view.OnImage() : view.OffImage();
}

void BindLook(ILobbyTabView& view, const LobbyTabViewModel& viewModel)
{
    CompositeDisposable& scope = view.Disposable();
    // The parent is bound before the anchor position below, so that the position is applied to the
    // icon under its new parent.
    viewModel.IconParent()
        .Subscribe([&view](TabGraphic graphic) {
            view.Icon().Transform().SetParent(&ImageOf(view, graphic).Transform(), Keep::LocalPlacement);
        })
        .AddTo(scope);
    viewModel.TargetGraphic()
        .Subscribe([&view](TabGraphic graphic) { view.Button().SetTargetGraphic(&ImageOf(view, graphic)); })
        .AddTo(scope);
    viewModel.IsOnImageActive()
        .Subscribe([&view](bool isActive) { view.OnImage().HostObject().SetActive(isActive); })
        .AddTo(scope);
    viewModel.OnImageHeight()
        .Subscribe([&view](float height) { view.OnImage().Rectangle().SetLength(Axis::Vertical, height); })
        .AddTo(scope);
    viewModel.IconAnchorPositionY()
        .Subscribe([&view](float y) { view.Icon().Rectangle().SetAnchoredPosition({0, y}); })
        .AddTo(scope);
}
}

void LobbyTabBinder::Bind(ILobbyTabView& view, const std::shared_ptr<LobbyTabModel>& model) const
{
    const auto viewModel = std::make_shared<LobbyTabViewModel>();
    // Measured before BindLook, which lets the view model change the height of the OnImage.
    viewModel->SetDefaultValues(view.OnImage().Rectangle().Size().y, view.OffImage().Rectangle().Size().y,
                                view.Icon().Rectangle().AnchoredPosition().y);

    CompositeDisposable& scope = view.Disposable();
    model->IsLocked()
        .Subscribe([&view, model](bool isLocked) {
            view.Icon().SetSprite(isLocked ? model->LockedSprite() : model->FeatureSprite());
        })
        .AddTo(scope);
    view.Button().Clicked().Subscribe([this, model] { OnClick(*model); }).AddTo(scope);
    BindLook(view, *viewModel);
    // Comes after BindLook, so the look is already bound when the state arrives. The captured
    // pointer keeps the view model alive after Bind returns.
    model->IsOn().Subscribe([viewModel](bool isOn) { viewModel->SetState(isOn); }).AddTo(scope);
    scope.Add(Subscription::OnDispose([viewModel] { viewModel->Dispose(); }));
}

void LobbyTabBinder::OnClick(LobbyTabModel& model) const
{
    // A click on a locked tab publishes no message and changes no state.
    if (model.IsLocked().Value())
        return;

    _broker.Publish(MessageActionButton::Create(*this));
    model.TrySetState(true);
}
}
