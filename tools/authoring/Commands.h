#pragma once

#include "authoring/Prelude.h"
#include "pack/Packer.h"

#include <string>

// The program's sub-commands. Each works on the current engine, gives the text to print, and throws at a fault.
namespace Vasker::Authoring
{
/// Runs the one MaskSlicer of a template, whose file stays as it is.
std::string SliceMask(const std::filesystem::path& templateFile, const Pack::PackOptions& content);

/// Lists the parts of a layered image. Each sprite must have its picture in the file's folder.
std::string CheckExport(const std::filesystem::path& exportFile);
}
