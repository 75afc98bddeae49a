#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
/// Only classic episodes can be played.
enum class GameModeType
{
    Classic = 0,
    Premium = 1
};
}
