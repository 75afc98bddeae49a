#pragma once

#include <array>
#include <string_view>

namespace Vasker::Lobby::PhrasesDefaultList
{
/// The murmurs that any phrase may have for a voice.
constexpr std::array<std::string_view, 5> TempPhrases{"dialogue_bees_phrase_1", "dialogue_bees_phrase_2",
                                                      "dialogue_bees_phrase_3", "dialogue_bees_phrase_4",
                                                      "dialogue_bees_phrase_5"};
}
