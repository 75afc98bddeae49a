#pragma once

#include "engine/animation/Animator.h"
#include "lobby/Prelude.h"

#include <string>

namespace Vasker::Lobby
{
struct CharacterData
{
    void DeclareFields(FieldList& fields);
    auto operator<=>(const CharacterData&) const = default;

    /// Also the name of the character's template.
    std::string CharacterID;
};

/// The root of a character's figure.
class Character2DView final : public Component
{
public:
    Lobby::CharacterData CharacterData;

    /// Plays the expressions.
    Ref<Vasker::Engine::Animator> Animator;

private:
    void DeclareFields(FieldList& fields) override;
};
}
