#pragma once

#include "core/views/DisposableBehaviour.h"
#include "core/views/TextButtonView.h"
#include "core/views/TextView.h"
#include "engine/ui/Image.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// A chapter's play button. One of its three contents is shown; a story under way keeps the image's own sprite.
class SeasonPlayButtonView final : public DisposableBehaviour
{
public:
    Ref<TextButtonView> ButtonPlay;
    Ref<TextView> TextLevelProgress;
    Ref<TextView> TextChapter;
    Ref<Node> ActiveContent;
    Ref<Node> LockedContent;
    Ref<Node> StandardContent;
    Ref<Sprite> SpriteLocked;
    Ref<Sprite> SpriteStandard;
    Ref<Image> ImageButton;

private:
    void DeclareFields(FieldList& fields) override;
};
}
