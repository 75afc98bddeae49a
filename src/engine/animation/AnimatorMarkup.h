/*
 * Holds an animator's description as plain data: AnimatorMarkup owns the states and transitions,
 * and a state owns its tracks. Links between states are kept as names, so no element points at
 * another. A track goes one step further than the rest, as its OnRead also turns the key texts
 * into curves.
 */
#pragma once

#include "engine/animation/Keyframes.h"

/// The elements of an <Animator> as they are written; Animator.h describes them.
namespace Vasker::Engine
{
struct TrackMarkup
{
    struct Curve
    {
        PropertyPath Property;
        Keyframes Keys;
    };

    void DeclareFields(FieldList& fields);

    /// Turns the texts into Curves.
    void OnRead(IReferenceResolver& references);

    std::string NodePath = ".";
    Ease DefaultEase = Ease::Linear;
    std::string Move;
    std::string Scale;
    std::string Turn;
    std::string Active;
    std::string FieldPath;
    std::string FieldKeys;

    // One OnRead adds at most five: move, scale, turn, active and the field, in that order.
    std::vector<Curve> Curves;
};

struct StateMarkup
{
    void DeclareFields(FieldList& fields);

    std::string Name;
    int Layer = 0;
    std::optional<Seconds> Length;
    bool Loops = false;
    std::string Next;
    std::vector<TrackMarkup> Tracks;
};

struct TransitionMarkup
{
    void DeclareFields(FieldList& fields);

    std::vector<std::string> From;
    std::string To;
    std::string Trigger;
    std::string Integer;
    int Equals = 0;
    bool IsAtEnd = false;
    Seconds Fade{};
};

struct AnimatorMarkup
{
    void DeclareFields(FieldList& fields);
    bool IsEmpty() const;

    std::vector<std::string> Start;
    std::vector<std::string> Triggers;
    std::vector<std::string> Integers;
    std::vector<StateMarkup> States;
    std::vector<TransitionMarkup> Transitions;
};
}
