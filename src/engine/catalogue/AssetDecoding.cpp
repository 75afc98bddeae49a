/*
 * Makes an asset from its bytes in two steps. DecodeAsset does what needs no other asset and
 * returns one of three forms, and MakeAsset builds the finished object from that form, giving the
 * resolver to the readers of markup. Both choose by the kind, so a caller must pass the same kind
 * to both, or std::get throws because the variant holds another form.
 */
#include "engine/catalogue/AssetDecoding.h"

#include "engine/audio/AudioClip.h"
#include "engine/catalogue/TextAsset.h"
#include "engine/scene/TemplateReader.h"
#include "engine/text/Font.h"

namespace Vasker::Engine
{
DecodedAsset DecodeAsset(AssetKind kind, const std::string& name, std::string_view bytes)
{
    if (kind == AssetKind::Template || kind == AssetKind::Scene || kind == AssetKind::Data)
        return Markup::Parse(bytes, name);
    if (kind == AssetKind::AudioClip)
        return Recording{std::string{bytes}};
    // The copy is needed because the result may outlive the buffer that `bytes` looks into.
    return std::string{bytes};
}

std::unique_ptr<Asset> MakeAsset(AssetKind kind, std::string name, DecodedAsset decoded, IAssetResolver& assets)
{
    switch (kind)
    {
    case AssetKind::Template:
        return std::make_unique<Template>(std::move(name), ReadNodes(std::get<Markup>(decoded), assets));
    case AssetKind::Scene:
        return std::make_unique<SceneTemplate>(std::move(name), ReadNodes(std::get<Markup>(decoded), assets));
    case AssetKind::Data:
    {
        std::unique_ptr<Asset> data = ReadDataAsset(std::get<Markup>(decoded), assets);
        // ReadDataAsset isn't given the name, so it is set here, before anybody can look the asset
        // up by it.
        data->SetName(std::move(name));
        return data;
    }
    case AssetKind::AudioClip:
        return std::make_unique<AudioClip>(std::move(name), std::get<Recording>(std::move(decoded)));
    case AssetKind::Font:
        return std::make_unique<Font>(std::move(name), std::as_bytes(std::span{std::get<std::string>(decoded)}));
    case AssetKind::Text:
        return std::make_unique<TextAsset>(std::move(name), std::get<std::string>(std::move(decoded)));
    case AssetKind::Sprite:
        break;
    }
    throw std::logic_error{"A sprite is made from its page"};
}
}
