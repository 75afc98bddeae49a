/*
 * Creates the sources for music and sounds as children of one node in the persistent scene, and
 * defines the structs that carry them.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
struct AudioSourceAmbient
{
    Ref<AudioSource> Source;

    /// The last that was asked for, whether or not it played.
    std::string LastPlayedAudioClipName;
};

struct AudioSourceSound
{
    Ref<AudioSource> Source;
};

/// Makes sources that outlive the scenes.
class AudioSourceFactory
{
public:
    explicit AudioSourceFactory(SceneManager& scenes) : _scenes{scenes} {}

    // The clip name is left empty, which PlayLastAmbient takes to mean that no music was asked for
    // yet.
    AudioSourceAmbient CreateAmbient() { return {Create("AudioSourceAmbient")}; }
    AudioSourceSound CreateSound() { return {Create("AudioSourceSound")}; }

private:
    Ref<AudioSource> Create(std::string name)
    {
        // The root is made on first use, and later sources share it.
        if (!_root)
            _root = _scenes.Persistent().CreateNode("AudioSources");
        return _root->CreateChild(std::move(name))->AddComponent<AudioSource>();
    }

    SceneManager& _scenes;
    Ref<Node> _root;
};
}
