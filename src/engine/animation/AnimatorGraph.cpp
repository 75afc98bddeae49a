/*
 * Turns the parsed markup of an animator into a graph of states, transitions and start states, and
 * looks its names up. Names are resolved to pointers and indices during construction, so states go
 * in before anything that refers to them. The animated properties of all states share one list,
 * and a property's index in it also finds its keys in a state and its extent. A broken rule throws
 * std::invalid_argument out of the constructor, so no half-built graph is left.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
void Require(bool isSound, fmt::format_string<std::string_view&> problem, std::string_view name)
{
    if (!isSound)
        throw std::invalid_argument{fmt::format(problem, name)};
}

// An empty name means that the transition doesn't use this kind of parameter, so only a name that
// was given and isn't declared throws.
std::optional<std::size_t> DeclaredParameter(std::span<const std::string> parameters, std::string_view name)
{
    const std::optional<std::size_t> index = IndexOfParameter(parameters, name);
    Require(index || name.empty(), "the parameter \"{}\" is not declared", name);
    return index;
}
}

// A state's list of keys ends at the last property it animates, while later states may add more,
// so an index beyond its end means "not animated here".
const Keyframes* AnimatorGraph::State::KeysOf(std::size_t property) const
{
    return property < Keys.size() && Keys[property] ? &*Keys[property] : nullptr;
}

AnimatorGraph::AnimatorGraph(const AnimatorMarkup& markup) : Triggers{markup.Triggers}, Integers{markup.Integers}
{
    for (const StateMarkup& state : markup.States)
        AddState(state);
    for (const TransitionMarkup& transition : markup.Transitions)
        AddTransition(transition);
    // These follow all the written transitions. Having neither trigger nor integer, they are taken
    // at the clip's end.
    for (const StateMarkup& state : markup.States)
    {
        if (!state.Next.empty())
            AddTransition({.From = {state.Name}, .To = state.Next});
    }
    // Needs the complete list of properties, and the keys of every state.
    for (std::size_t property = 0; property < Properties.size(); ++property)
        Extents.push_back(ExtentOf(property));
    for (const std::string& name : markup.Start)
    {
        const State& state = StateNamed(name);
        // The slot is null until a start claims it, so a former value that isn't null means two
        // starts in one layer.
        Require(!std::exchange(StartStates[state.Layer], &state), "the layer of \"{}\" has another start", name);
    }
}

const AnimatorGraph::State* AnimatorGraph::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(States, name, &State::Name);
    return found != States.end() ? &*found : nullptr;
}

std::optional<Rect> AnimatorGraph::ExtentOf(std::size_t property) const
{
    std::optional<Rect> extent;
    for (const State& state : States)
    {
        if (const Keyframes* keys = state.KeysOf(property))
        {
            const std::optional<Rect> own = keys->Extent();
            // One state without an extent leaves the whole property without one, however small the
            // others are.
            if (!own)
                return std::nullopt;
            extent = extent ? extent->Union(*own) : own;
        }
    }
    return extent;
}

void AnimatorGraph::AddState(const StateMarkup& markup)
{
    Require(!markup.Name.empty() && !FindState(markup.Name), "the state \"{}\" needs a name of its own", markup.Name);
    Require(markup.Layer >= 0 && markup.Layer < MaxLayers, "the layer of \"{}\" is out of range", markup.Name);

    State state{markup.Name, static_cast<std::size_t>(markup.Layer), {}, markup.Loops};
    Seconds lastKey{};
    for (const TrackMarkup& track : markup.Tracks)
    {
        for (const auto& [property, keys] : track.Curves)
        {
            const std::size_t index = std::ranges::find(Properties, property) - Properties.begin();
            if (index == Properties.size())
                Properties.push_back(property);
            Require(!state.KeysOf(index), "\"{}\" animates the same thing twice", state.Name);
            state.Keys.resize(Properties.size());
            state.Keys[index] = keys;
            lastKey = std::max(lastKey, keys.End());
        }
    }
    // With tracks ending at 0.4 and 0.5 the length defaults to 0.5, and a given length of 0.45 is
    // refused.
    state.Length = markup.Length.value_or(lastKey);
    Require(state.Length >= lastKey, "\"{}\" ends before its last key", state.Name);

    // Only ever grows: a first state in layer 2 makes three slots, and those without a start stay
    // null.
    StartStates.resize(std::max(StartStates.size(), state.Layer + 1));
    States.push_back(std::move(state));
}

void AnimatorGraph::AddTransition(const TransitionMarkup& markup)
{
    Transition transition{.To = &StateNamed(markup.To),
                          .Trigger = DeclaredParameter(Triggers, markup.Trigger),
                          .Integer = DeclaredParameter(Integers, markup.Integer),
                          .Equals = markup.Equals,
                          .IsAtEnd = markup.IsAtEnd || (markup.Trigger.empty() && markup.Integer.empty()),
                          .Fade = markup.Fade};
    for (const std::string& name : markup.From)
    {
        transition.From.push_back(&StateNamed(name));
        Require(transition.From.back()->Layer == transition.To->Layer, "a transition from \"{}\" leaves its layer",
                name);
    }
    Transitions.push_back(std::move(transition));
}

const AnimatorGraph::State& AnimatorGraph::StateNamed(std::string_view name) const
{
    const State* state = FindState(name);
    Require(state != nullptr, "there is no state \"{}\"", name);
    return *state;
}

std::optional<std::size_t> IndexOfParameter(std::span<const std::string> parameters, std::string_view name)
{
    const std::size_t index = std::ranges::find(parameters, name) - parameters.begin();
    return index < parameters.size() ? std::optional{index} : std::nullopt;
}
}
