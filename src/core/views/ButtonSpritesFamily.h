#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Vasker::Core
{
/// One shape of button in each of its colours.
class ButtonSpritesFamily : public DataAsset
{
public:
    void DeclareFields(FieldList& fields) override;

    Ref<Sprite> Green;
    Ref<Sprite> GreenPale;
    Ref<Sprite> Orange;
    Ref<Sprite> Blue;
    Ref<Sprite> Gray;
};

/// The family of the ordinary buttons. Its one asset has the name of the class.
class ButtonSpritesFamilyDefault final : public ButtonSpritesFamily
{
};
}
