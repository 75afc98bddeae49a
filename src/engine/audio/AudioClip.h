#pragma once

#include "engine/base/Asset.h"
#include "engine/device/Recording.h"

namespace Vasker::Engine
{
/// A tune or an effect, for an AudioSource to play.
class AudioClip final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::AudioClip;

    /// Costs nothing: the slow part is making the recording, which any thread may do.
    AudioClip(std::string name, Recording recording)
        : Asset{std::move(name)}, _recording{std::make_shared<const Recording>(std::move(recording))}
    {
    }

    std::size_t ByteSize() const { return _recording->ByteSize(); }

    /// Shared with the speaker, whose thread may be reading it at the moment the clip is released.
    const std::shared_ptr<const Recording>& Sound() const { return _recording; }

private:
    std::shared_ptr<const Recording> _recording;
};
}
