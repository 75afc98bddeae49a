/*
 * Builds a screen from its feature: the enum value selects the presenter, view and model types,
 * and its name selects the prefab. The new presenter is registered for disposal and told of its
 * creation before it is returned.
 */
#include "lobby/navigation/screens/LobbyScreenPresenterFactory.h"

#include "core/errors/Errors.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Template.h"
#include "lobby/navigation/screens/LobbyScreenPresenters.h"

#include <fmt/format.h>

namespace Vasker::Lobby
{
template <class Presenter, class View, class Model>
std::shared_ptr<ILobbyScreenPresenter> LobbyScreenPresenterFactory::Assemble(LobbyFeatureType type)
{
    // Shop gives "LobbyShopScreenView", so renaming an enum value also changes the prefab that is
    // looked for.
    Node& source = _assets.GetAsset<Template>(fmt::format("Lobby{}ScreenView", NameOf(type)))->Root();
    // Looked up by interface, so the prefab needs a component that implements View.
    const Ref<View> view = _container.Instantiate(source, _hud.ScreensRoot().Transform())->GetComponent<View>();
    const std::shared_ptr<Model> model = _container.Create<Model>();
    const std::shared_ptr<ILobbyScreenPresenter> presenter = _container.Create<Presenter>(view, model);

    // The lambda shares ownership, which keeps the presenter alive until the factory lets go of
    // it. Added before OnCreate, so the presenter is disposed even if that throws.
    _presenters.Add(Subscription::OnDispose([presenter] { presenter->Dispose(); }));
    presenter->OnCreate();
    return presenter;
}

std::shared_ptr<ILobbyScreenPresenter> LobbyScreenPresenterFactory::Create(LobbyFeatureType type)
{
    switch (type)
    {
    case LobbyFeatureType::Home:
        return Assemble<LobbyHomeScreenPresenter, ILobbyHomeScreenView, LobbyHomeScreenModel>(type);
    case LobbyFeatureType::Shop:
        return Assemble<LobbyShopScreenPresenter, ILobbyShopScreenView, LobbyShopScreenModel>(type);
    case LobbyFeatureType::Collection:
        return Assemble<LobbyCollectionScreenPresenter, ILobbyCollectionScreenView, LobbyCollectionScreenModel>(type);
    case LobbyFeatureType::Diary:
        return Assemble<LobbyDiaryScreenPresenter, ILobbyDiaryScreenView, LobbyDiaryScreenModel>(type);
    // None ends here, as a locked slot has no screen.
    default:
        throw ArgumentOutOfRange{"type", static_cast<int>(type)};
    }
}
}
