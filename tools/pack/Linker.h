#pragma once

#include "pack/SourceAsset.h"

namespace Vasker::Pack
{
/// Expands every template, scene and data asset and reads it as the game will, which finds its faults and what it
/// needs. Gives the assets back with those needs filled in, and each behind all that it needs. Throws MarkupError.
std::vector<SourceAsset> Link(std::vector<SourceAsset> assets);
}
