#pragma once

#include "pack/art/Bitmap.h"

namespace Vasker::Pack
{
// Both take a whole document, work on any thread, and throw std::runtime_error.

/// The box around the shapes and their strokes, for a document whose view is 0 0 1 1.
Engine::Rect MeasureSvg(std::string_view svg);

Bitmap RenderSvg(std::string_view svg, Engine::Vector2Int size);
}
