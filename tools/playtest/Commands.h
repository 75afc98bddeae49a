#pragma once

#include "playtest/Arguments.h"
#include "playtest/Player.h"
#include "playtest/SceneReport.h"

#include <iosfwd>

namespace Vasker::Playtest
{
/// Plays a game on the simulated device by lines of text. Their coordinates are pixels from the top left.
class Commands
{
public:
    static const char* const Help;

    Commands(Vasker::Engine::Engine& engine, SimulatedDevice& device, PointerKind pointer);

    /// A command that is malformed does nothing, and its answer says why. Throws when the game cannot go on.
    Json Run(std::string_view line);

    /// Answers each line of `input` with one of `output`, and quits the game if the input has not.
    void Serve(std::istream& input, std::ostream& output);

private:
    Json Dispatch(std::string_view name, Arguments& arguments);

    void Wait(Arguments& arguments);
    void Down(Arguments& arguments);
    void Move(Arguments& arguments);
    void Up(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Wheel(Arguments& arguments);
    void Back(Arguments& arguments);
    void Type(Arguments& arguments);
    void Focus(Arguments& arguments);
    void Shot(Arguments& arguments);
    void Quit(Arguments& arguments);
    Json Tree(Arguments& arguments);
    Json Hits(Arguments& arguments);
    Json Stats(Arguments& arguments);

    Vector2 ReadPoint(Arguments& arguments) const;

    /// The optional last argument.
    int ReadPointer(Arguments& arguments) const;

    Vasker::Engine::Engine& _engine;
    SimulatedDevice& _device;
    PointerKind _pointer;
};
}
