#pragma once

#include "engine/scene/Markup.h"
#include "engine/scene/Template.h"

namespace Vasker::Engine
{
/// Builds the sleeping tree that expanded markup describes. Throws MarkupError at the first fault.
///
/// A <Node> holds components, each an element named after its class, and further nodes. Its attributes:
///
/// | name, tag, active |                                                                     |
/// | position          | x y, or x y z; for a rectangle, measured from its anchors           |
/// | scale, rotation   | one factor, x y, or x y z; degrees counter-clockwise                |
/// | size              | width and height, on top of the distance between the anchors        |
/// | anchor            | x y, or the lower left x y and the upper right x y                  |
/// | pivot             | x y                                                                 |
/// | inset             | left bottom right top, or one for all: fills the anchors, or the parent, less these margins |
///
/// Any of the last four makes the node a rectangle.
std::unique_ptr<Node> ReadNodes(const Markup& markup, IAssetResolver& assets);

/// Builds the data asset that `markup` describes. Throws MarkupError at the first fault.
std::unique_ptr<DataAsset> ReadDataAsset(const Markup& markup, IAssetResolver& assets);
}
