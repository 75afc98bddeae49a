#pragma once

#include "engine/scene/Node.h"
#include "pack/SourceAsset.h"

namespace Vasker::Pack
{
/// Expands every template, scene and data asset and reads it as the game will, which finds its faults and what it
/// needs. Gives the assets back with those needs filled in, and each behind all that it needs. Throws MarkupError.
std::vector<SourceAsset> Link(std::vector<SourceAsset> assets);

/// Reads a template that is not among the assets, but may nest and name them. Its sleeping tree and those assets last
/// while `use` runs; the sprites have their measures and no picture. Throws MarkupError.
void LinkOutsider(std::vector<SourceAsset> assets, const Engine::Markup& markup,
                  const std::function<void(Engine::Node&)>& use);
}
