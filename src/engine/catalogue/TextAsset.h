#pragma once

#include "engine/base/Asset.h"

namespace Vasker::Engine
{
/// The text of a file, such as a table.
class TextAsset final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Text;

    TextAsset(std::string name, std::string text) : Asset{std::move(name)}, _text{std::move(text)} {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};
}
