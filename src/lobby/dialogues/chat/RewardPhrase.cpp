/*
 * Works out from a phrase's text whether it stands for a collection item, then finds, creates and
 * animates that item's picture. SpriteOf builds on ItemIdOf, and PopUp expects a node from
 * CreatePicture, because it fades the CanvasGroup added there.
 */
#include "lobby/dialogues/chat/RewardPhrase.h"

#include "data/rewards/Reward.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Vasker::Lobby::RewardPhrase
{
namespace
{
/// Empty for a text that is no such reward.
std::string ItemIdIn(const std::string& text)
{
    // Ordinary dialogue is not JSON, so a JsonError is expected here and means no item rather than
    // a failure.
    try
    {
        const Json json = Json::Parse(text);
        return RewardCollectionItem{JsonReader{json}}.ItemId();
    }
    catch (const JsonError&)
    {
        return {};
    }
}
}

std::string ItemIdOf(const PhraseData& phrase)
{
    std::string itemId = ItemIdIn(phrase.Text());
    // An ID of nothing but whitespace counts as none. Any other is returned untrimmed.
    return itemId.find_first_not_of(" \t\r\n") == std::string::npos ? std::string{} : itemId;
}

Ref<Sprite> SpriteOf(const PhraseData& phrase, IAssetsProvider& assets)
{
    const std::string itemId = ItemIdOf(phrase);
    if (itemId.empty())
        return nullptr;
    if (assets.HasAsset<Sprite>(itemId))
        return assets.GetAsset<Sprite>(itemId);

    Log::Warning("Sprite not found for ItemId '{}'.", itemId);
    return nullptr;
}

Ref<Node> CreatePicture(const Ref<Sprite>& sprite, Node& parent)
{
    const Ref<Node> picture = parent.CreateChild("RewardCollectionItemImage");
    const Ref<Image> image = picture->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetNativeSize();
    picture->AddComponent<CanvasGroup>()->SetAlpha(0);
    return picture;
}

Tween PopUp(Node& picture)
{
    // Overshoots to 1.1 and settles at 1 before the punch. The fade outlasts the settling beside
    // it, so the whole takes 0.17 + 0.25 + 0.3 = 0.72 s.
    return Sequence(TweenScale(picture, 1.1f, 0.17s).From(Vector3{0}).WithEase(Ease::OutBack),
                    Together(TweenScale(picture, 1, 0.08s).WithEase(Ease::OutQuad),
                             TweenAlpha(*picture.GetComponent<CanvasGroup>(), 1, 0.25s).WithEase(Ease::Linear)),
                    PunchScale(picture, Vector3{0.05f}, 0.3s, 1, 0.5f));
}
}
