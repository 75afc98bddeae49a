#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace Vasker::Engine
{
/// What a layer is playing. During a cross-fade, that is the state it fades to.
struct AnimatorStateInfo
{
    /// Empty when it plays nothing.
    std::string_view Name;

    /// Stops at 1, unless the state loops: then it counts the rounds.
    float NormalizedTime = 0;
    Seconds Length{};
    bool Loops = false;
};

/// Plays keyframe clips on its node and those around it. Each layer is in one state, and each state is one clip.
///
///     <Animator start="Idle" triggers="Open" integers="Rewards">
///       <State name="Idle" loop="true">
///         <Track node="Box" turn="0: -3; 1: 3; 2: -3" ease="InOutSine"/>
///       </State>
///       <State name="Open">
///         <Track node="Box/Lid" move="0: 0 0; 0.4: 0 120 OutBack" field="Image.color" keys="0.2: #fff; 0.5: #fff0"/>
///         <Track node="Sparkles" active="true"/>
///       </State>
///       <Transition from="Idle" to="Open" trigger="Open" integer="Rewards" equals="1" fade="0.1"/>
///     </Animator>
///
/// | Animator   | start              | the first state of each layer that has one                                    |
/// |            | phase              | the normalised time at which they start, so that props don't sway in step     |
/// |            | triggers, integers | the parameters                                                                |
/// | State      | name, layer, loop  | a higher layer wins where two animate the same thing                          |
/// |            | length             | by default until the last key                                                 |
/// |            | next               | the state that follows its end; without one it keeps its last pose            |
/// | Track      | node, ease         | by default the animator's node, and Linear; Keyframes.h describes the keys    |
/// |            | move, scale, turn  | keys added to the resting position, factors of the scale, degrees added       |
/// |            | active             | keys of the node's switch                                                     |
/// |            | field, keys        | "Component.field" and its keys: numbers, vectors, colours, switches, sprites  |
/// | Transition | from, to           | any states of the layer, by default all                                       |
/// |            | trigger, atEnd,    | all that are given must hold; with none, it is taken at the end of the clip   |
/// |            | integer and equals |                                                                               |
/// |            | fade               | the seconds of a cross-fade, at whose end switches and sprites change         |
///
/// Whatever no state animates any more goes back to rest: to the value that anything else gave it last.
///
/// An animator that only moves, scales, turns and tints nodes under its own, which hold nothing but sprites and
/// colliders, poses them only while they could be seen. Out of view it keeps its clock, and poses them from that clock
/// as soon as they may come into view, before they are drawn or hit, and whenever the screen box of a node is asked
/// for.
///
/// Play and the parameters take effect within the call. A state's end can be seen for one frame before a transition
/// leaves it. A disabled animator freezes; an enabled one whose node is switched off begins again from its start.
/// Naming a state or parameter that it lacks logs an error.
class Animator final : public Component
{
public:
    /// Starts that state, also if it is playing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);

    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasParameter(std::string_view name) const;

    /// Absent when there is no such state.
    std::optional<Seconds> LengthOf(std::string_view state) const;

private:
    using State = AnimatorGraph::State;
    using Transition = AnimatorGraph::Transition;

    struct Steps;

    /// What the screen shows: from the world to pixels, and the pixels.
    struct View
    {
        Affine WorldToScreen;
        Rect Screen;

        /// Of the scenes.
        std::uint64_t Revision = 0;
    };

    /// Where everything that the animator may pose could ever be.
    struct Reach
    {
        /// False while it has to pose every frame.
        bool IsBounded = false;

        /// Null for the world.
        const Node* Anchor = nullptr;

        /// In the anchor's space.
        Rect Box;

        /// Whether anything in it can be hit.
        bool HasColliders = false;

        /// Of the scenes when it was measured; absent when it has to be measured again.
        std::optional<std::uint64_t> Revision;

        /// Where the animator left its node, so that a move by anybody else is seen.
        Vector3 HostPosition;
        Vector3 HostScale;
        float HostRotation = 0;
    };

    /// A field of its own kind, so that cloning hands the graph on. It can't be written.
    struct SharedGraph
    {
        friend void ParseField(std::string_view, SharedGraph&) { Detail::ThrowWrongForm(true); }
        friend FieldValue InspectField(const SharedGraph& graph) { return graph.StateNames(); }

        const AnimatorGraph* operator->() const { return Pointer.get(); }
        FieldValue StateNames() const;

        std::shared_ptr<const AnimatorGraph> Pointer = EmptyGraph();
    };

    struct Layer
    {
        void SetTime(Seconds time);
        bool IsMoving() const;
        Seconds ClipTime() const;

        const State* Current = nullptr;
        Seconds Time{};
        Seconds Fade{};

        /// The frame in which the clip first reached its end.
        std::optional<std::int64_t> EndFrame;
    };

    /// One of the graph's properties on this animator's nodes.
    struct Channel
    {
        AnimatedProperty Property;
        AnimatedValue Rest;

        /// What the animator left there; absent while it leaves the property alone.
        std::optional<AnimatedValue> Shown;
        std::optional<AnimatedValue> FadeStart;
        std::size_t FadeLayer = 0;

        /// While the animator has entered no state since, and that layer's time is below this, the key stays what it
        /// was when the value was last posed, so that the value needs posing again only if somebody else changed it.
        std::uint64_t HeldSince = 0;
        std::size_t HeldLayer = 0;
        Seconds HeldUntil{};
    };

    /// A channel's key of the moment, and from which layer it comes.
    struct Key
    {
        std::optional<AnimatedValue> Value;
        std::size_t Layer = 0;
        /// In the layer's time; absent while the key changes.
        std::optional<Seconds> HeldUntil;
    };

    static std::shared_ptr<const AnimatorGraph> EmptyGraph();

    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override;
    void OnEnable() override;
    void OnDisable() override;

    const Layer* FindLayer(int layer) const;
    void ReportMissing(std::string_view kind, std::string_view name) const;
    bool CanPose() const { return IsEnabled() && HostObject().OwningScene(); }

    void Rewind();

    /// Gives whether it left its pose for later.
    bool Step(const View& view);

    /// Asks the processor for what Step reads, one link of the chain of pointers at a time, from 0 to PrefetchLinks.
    static constexpr int PrefetchLinks = 4;
    void Prefetch(int link) const;
    void React();
    bool TakeTransitions();
    bool Allows(const Transition& transition) const;
    void Enter(const State& state, float normalizedTime, Seconds fade);

    void Bind();
    bool IsOutOfView(const View& view);
    void Measure(std::uint64_t revision);
    std::optional<Rect> ReachOf(const Node& node, bool& hasColliders);
    Rect PlaceReach(const Node& node, const Rect& inside) const;
    void Pose();
    void PoseChannel(std::size_t index);
    Key KeyOf(std::size_t channel) const;

    // What every frame's step reads comes first.

    /// Nothing will change until the next call from outside.
    bool _isResting = false;
    /// No transition can be taken until a parameter, a state or a clip's end changes.
    bool _isSettled = false;
    /// Its nodes were out of view when it last stepped, and it has not posed them since.
    bool _isPoseDue = false;
    /// It has a channel for each of the graph's properties.
    bool _isBound = false;
    SharedGraph _graph;
    Reach _reach;
    std::vector<Layer> _layers;
    std::vector<Channel> _channels;
    std::vector<bool> _triggers;
    std::vector<int> _integers;
    float _phase = 0;

    /// Counts the states entered and the rewinds, from 1, so that no key held before one is taken as held after it.
    std::uint64_t _entries = 1;

    /// Only until it has been made into the graph.
    AnimatorMarkup _markup;
};
}
