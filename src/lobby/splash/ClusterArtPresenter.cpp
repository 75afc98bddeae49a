/*
 * Puts a chapter's splash on the screen and takes it off again. The factory instantiates the
 * loaded root in the active scene, wraps it in a presenter and calls Initialize, which adds the
 * art and the title. The caller then awaits ShowAppearEffect and later KillWithEffect, which both
 * work by fading one black veil. The root must be loaded before Create, while missing chapter art
 * is only logged.
 */
#include "lobby/splash/ClusterArtPresenter.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<ClusterArtViewRoot> Registration;

// Even at its darkest the veil is half transparent, so the art shows through it.
constexpr float VeilAlpha = 0.5f;
constexpr Seconds LiftTime{0.6};
constexpr Seconds LowerTime{0.65};
constexpr float CharacterScale = 0.7f;
constexpr float CharacterDrop = 200;

// Shrinks and lowers the first node called "character", passing over inactive ones. The scale is
// replaced but the position is shifted: a y of 50 becomes -150. Art without such a node stays as
// it is.
void PlaceCharacter(Node& art)
{
    Node* character = nullptr;
    art.ForEachNode(Inactive::Skip, [&character](Node& node) {
        if (!character && node.Name() == "character")
            character = &node;
    });
    if (!character)
        return;
    character->SetLocalScale(CharacterScale);
    character->SetLocalPosition(character->LocalPosition() - Vector3{0, CharacterDrop, 0});
}
}

void ClusterArtViewRoot::DeclareFields(FieldList& fields)
{
    fields.Add("ArtPoint", ArtPoint).Add("ChapterInfoText", ChapterInfoText).Add("DarkerImage", DarkerImage);
}

ClusterArtPresenter::Factory::Factory(Container& container, SceneManager& scenes, IAssetsProvider& assets,
                                      const IClusterArtAssetAddresses& addresses, const ISeasonDataProvider& seasons)
    : _container{container}, _scenes{scenes}, _assets{assets}, _addresses{addresses}, _seasons{seasons}
{
}

std::unique_ptr<ClusterArtPresenter> ClusterArtPresenter::Factory::Create(SheetRow<ISeasonData> seasonData) const
{
    const Ref<ClusterArtViewRoot> prefab = GetPrefab<ClusterArtViewRoot>(_assets, _addresses.RootPrefabAddress());
    if (!prefab)
        return nullptr;

    const Ref<Node> root = _scenes.Active().Instantiate(prefab->HostObject());
    // Only the view and the row are passed here; the container supplies the provider and the
    // addresses.
    auto presenter =
        _container.Create<ClusterArtPresenter>(root->GetComponent<ClusterArtViewRoot>(), std::move(seasonData));
    presenter->Initialize();
    return presenter;
}

std::unique_ptr<ClusterArtPresenter> ClusterArtPresenter::Factory::Create(const IEpisodeSettings& episodeSettings) const
{
    return Create(_seasons.GetSeasonData(episodeSettings.SeasonID(), episodeSettings.GameModeType()));
}

ClusterArtPresenter::ClusterArtPresenter(Ref<ClusterArtViewRoot> viewRoot, SheetRow<ISeasonData> clusterModel,
                                         IAssetsProvider& assets, const IClusterArtAssetAddresses& addresses)
    : _viewRoot{std::move(viewRoot)}, _clusterModel{std::move(clusterModel)}, _assets{assets}, _addresses{addresses}
{
}

// Removes a splash that is dropped before KillWithEffect has finished, as when an await throws.
ClusterArtPresenter::~ClusterArtPresenter()
{
    if (_viewRoot)
        _viewRoot->HostObject().Destroy();
}

void ClusterArtPresenter::Initialize()
{
    // The row's index counts from 0 and the chapters from 1, so index 0 is shown as "Chapter 1".
    const int number = _clusterModel->Index() + 1;
    ShowArt(number);
    _viewRoot->ChapterInfoText->SetText(
        fmt::format("<size=70>Chapter {0}:</size>\n\"{1}\"", number, _clusterModel->Localization()));
}

Task<> ClusterArtPresenter::ShowAppearEffect()
{
    // Set at once rather than faded in, so that the splash starts out dim and the fade has 0.5 to
    // come down from.
    _viewRoot->DarkerImage->SetColor({0, 0, 0, VeilAlpha});
    co_await FadeVeil(0, LiftTime);
}

Task<> ClusterArtPresenter::KillWithEffect()
{
    co_await FadeVeil(VeilAlpha, LowerTime);
    // The view is swapped out while the veil is at its darkest, and the last fade then uncovers
    // the scene behind. Hiding the root instead would take the veil along with it.
    for (const auto& child : _viewRoot->HostObject().Children())
    {
        if (child.get() != &_viewRoot->DarkerImage->HostObject())
            child->SetActive(false);
    }
    co_await FadeVeil(0, LiftTime);
    _viewRoot->HostObject().Destroy();
}

void ClusterArtPresenter::ShowArt(int number)
{
    const std::string address = _addresses.GetConcreteClusterPrefabAddress(number);
    // Without its art the splash still appears with its title, and it still counts as shown.
    if (_assets.HasAsset<Template>(address))
        PlaceCharacter(*Instantiate(_assets.GetAsset<Template>(address)->Root(), *_viewRoot->ArtPoint));
    else
        Log::Error("Prefab for {} not found!", address);
}

Task<> ClusterArtPresenter::FadeVeil(float alpha, Seconds duration)
{
    co_await TweenColor(*_viewRoot->DarkerImage, {0, 0, 0, alpha}, duration);
}
}
