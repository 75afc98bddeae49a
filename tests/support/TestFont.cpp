/*
 * Loads the font file named at build time into memory and makes a Font of it.
 */
#include "support/TestFont.h"

#include <filesystem>
#include <fstream>

namespace Vasker::Engine
{
std::vector<std::byte> ReadTestFontFile()
{
    // Sized in advance, because read fills existing elements only.
    std::vector<std::byte> bytes(std::filesystem::file_size(NOOKWOOD_FONT));
    std::ifstream{NOOKWOOD_FONT, std::ios::binary}.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

std::unique_ptr<Font> MakeTestFont()
{
    return std::make_unique<Font>(std::string{Font::DefaultName}, ReadTestFontFile());
}
}
