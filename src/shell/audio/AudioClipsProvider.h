/*
 * Looks up loaded audio clips by name through the assets provider, behind an interface that the
 * audio service takes in its constructor.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/audio/AudioClip.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
class IAudioClipsProvider
{
public:
    virtual ~IAudioClipsProvider() = default;

    /// Empty, and nothing is logged, for a clip that is not loaded.
    virtual Ref<AudioClip> TryGetClipByName(std::string_view audioClipName) const = 0;
};

class AudioClipsProvider final : public IAudioClipsProvider
{
public:
    explicit AudioClipsProvider(IAssetsProvider& assets) : _assets{assets} {}

    Ref<AudioClip> TryGetClipByName(std::string_view audioClipName) const override
    {
        // Asking HasAsset first turns a clip that is not loaded into an empty reference, without
        // GetAsset being called for it.
        return _assets.HasAsset<AudioClip>(audioClipName) ? _assets.GetAsset<AudioClip>(audioClipName) : nullptr;
    }

private:
    IAssetsProvider& _assets;
};
}
