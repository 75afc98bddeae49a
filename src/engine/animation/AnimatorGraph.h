#pragma once

#include "engine/animation/AnimatorMarkup.h"

namespace Vasker::Engine
{
/// An animator's states and transitions, checked and linked. It never changes, so all clones share one.
struct AnimatorGraph
{
    static constexpr int MaxLayers = 8;

    struct State
    {
        /// Null when the state leaves that one of the graph's Properties alone.
        const Keyframes* KeysOf(std::size_t property) const;

        std::string Name;
        std::size_t Layer;
        Seconds Length;
        bool Loops;
        std::vector<std::optional<Keyframes>> Keys;
    };

    struct Transition
    {
        /// Empty for any state, or none.
        std::vector<const State*> From;
        const State* To;
        std::optional<std::size_t> Trigger;
        std::optional<std::size_t> Integer;
        int Equals;
        bool IsAtEnd;
        Seconds Fade;
    };

    /// Throws std::invalid_argument for a name that leads nowhere or is used twice.
    explicit AnimatorGraph(const AnimatorMarkup& markup);
    AnimatorGraph(const AnimatorGraph&) = delete;

    /// Null when there is none.
    const State* FindState(std::string_view name) const;

    std::vector<std::string> Triggers;
    std::vector<std::string> Integers;
    std::vector<PropertyPath> Properties;
    std::vector<State> States;

    /// For each of the Properties, the box around all that any state's keys give it; absent where a key isn't a number
    /// or a pair of them.
    std::vector<std::optional<Rect>> Extents;

    /// The first that applies is taken.
    std::vector<Transition> Transitions;

    /// One for each layer; null for a layer that starts without a state.
    std::vector<const State*> StartStates;

private:
    void AddState(const StateMarkup& markup);
    void AddTransition(const TransitionMarkup& markup);
    std::optional<Rect> ExtentOf(std::size_t property) const;
    const State& StateNamed(std::string_view name) const;
};

/// Absent when it is not among them.
std::optional<std::size_t> IndexOfParameter(std::span<const std::string> parameters, std::string_view name);
}
