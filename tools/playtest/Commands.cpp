/*
 * Turns lines of text into input for a simulated game, and the outcome into JSON. Run hands the
 * first word to Dispatch, which looks it up among questions, which only report, and actions, which
 * answer with an empty object. Most actions read their arguments, pass one event to the device and
 * run a frame so that the game can react. Arguments are read in full before anything is sent, so a
 * malformed command leaves the game as it was. Serve repeats this for a whole stream.
 */
#include "playtest/Commands.h"

#include "engine/base/LiveCounts.h"
#include "engine/base/Log.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>

namespace Vasker::Playtest
{
namespace
{
constexpr double LongestWait = 1e7;
constexpr double FarthestPixel = 1e6;
constexpr double MostNotches = 1000;
constexpr int LastFinger = 9;
}

const char* const Commands::Help = R"(Commands, one to a line; each is answered with one line of JSON:
  wait SECONDS          runs that many seconds of frames
  down X Y [FINGER]     one pointer event, then one frame; X and Y are pixels from the top left
  move X Y [FINGER]
  up [FINGER]
  tap X Y               down, up
  wheel NOTCHES         that event, then one frame
  back
  type TEXT
  focus 0|1
  tree                  every active node, with its rectangle on the screen and its components
  hits X Y              what a pointer there would hit, topmost first
  stats                 live counts, and the errors logged so far
  shot FILE             writes the screen as a PNG
  quit                  quits as the player would; so does the end of the input)";

Commands::Commands(Vasker::Engine::Engine& engine, SimulatedDevice& device, PointerKind pointer)
    : _engine{engine}, _device{device}, _pointer{pointer}
{
    device.Input().SetHasMouse(pointer == PointerKind::Mouse);
}

Json Commands::Run(std::string_view line)
{
    try
    {
        // Lines that end in CR LF keep the CR after getline, where it would become part of the
        // last word.
        Arguments arguments{line.ends_with('\r') ? line.substr(0, line.size() - 1) : line};
        return Dispatch(arguments.Word(), arguments);
    }
    catch (...)
    {
        // A bad argument becomes an answer and play goes on. Once the engine itself has failed,
        // the exception passes on to the caller instead.
        if (_engine.HasFailed())
            throw;
        return Json{Json::Members{{"error", Json{MessageOf(std::current_exception())}}}};
    }
}

void Commands::Serve(std::istream& input, std::ostream& output)
{
    // The quit is tested before reading, so that no further line is waited for after it. A blank
    // line is answered too, as an unknown command. std::endl flushes, so a program at the other
    // end of a pipe gets each answer before it sends the next command.
    for (std::string line; !_engine.IsQuitRequested() && std::getline(input, line);)
        output << Run(line).Text() << std::endl;
    // The input ended without a quit. This answer belongs to no line, so it is not written.
    if (!_engine.IsQuitRequested())
        Run("quit");
}

Json Commands::Dispatch(std::string_view name, Arguments& arguments)
{
    // The keys view string literals, which live as long as the program, so the maps can be static.
    // A new command needs an entry in one of the two and a line in Help.
    static const std::map<std::string_view, Json (Commands::*)(Arguments&)> questions{
        {"tree", &Commands::Tree}, {"hits", &Commands::Hits}, {"stats", &Commands::Stats}};
    static const std::map<std::string_view, void (Commands::*)(Arguments&)> actions{
        {"wait", &Commands::Wait},   {"down", &Commands::Down},   {"move", &Commands::Move}, {"up", &Commands::Up},
        {"tap", &Commands::Tap},     {"wheel", &Commands::Wheel}, {"back", &Commands::Back}, {"type", &Commands::Type},
        {"focus", &Commands::Focus}, {"shot", &Commands::Shot},   {"quit", &Commands::Quit}};

    if (questions.contains(name))
        return (this->*questions.at(name))(arguments);
    if (!actions.contains(name))
        throw std::invalid_argument{fmt::format("unknown command \"{}\"", name)};
    (this->*actions.at(name))(arguments);
    return Json{Json::Members{}};
}

void Commands::Wait(Arguments& arguments)
{
    const Seconds duration{arguments.Number("SECONDS", 0, LongestWait)};
    arguments.End();
    // Rounds to the nearest whole frame, so a wait of less than half a frame runs none.
    for (long frames = std::lround(duration / SimulatedClock::FrameTime); frames > 0; --frames)
        _engine.RunFrame();
}

void Commands::Down(Arguments& arguments)
{
    // The point needs a statement of its own: C++ does not fix the order in which the arguments of
    // one call are evaluated, and the finger has to be read after X and Y.
    const Vector2 point = ReadPoint(arguments);
    _device.Input().Down(point, ReadPointer(arguments));
    _engine.RunFrame();
}

void Commands::Move(Arguments& arguments)
{
    const Vector2 point = ReadPoint(arguments);
    _device.Input().Move(point, ReadPointer(arguments));
    _engine.RunFrame();
}

void Commands::Up(Arguments& arguments)
{
    _device.Input().Up(ReadPointer(arguments));
    _engine.RunFrame();
}

void Commands::Tap(Arguments& arguments)
{
    const Vector2 point = ReadPoint(arguments);
    // Read once and kept, because reading it uses up the argument and the release has to name the
    // same pointer as the press.
    const int pointer = ReadPointer(arguments);
    _device.Input().Down(point, pointer);
    // A frame between the two events lets the game see the pointer held down before it is
    // released.
    _engine.RunFrame();
    _device.Input().Up(pointer);
    _engine.RunFrame();
}

void Commands::Wheel(Arguments& arguments)
{
    const double notches = arguments.Number("NOTCHES", -MostNotches, MostNotches);
    // Comes before the event, so that a surplus word throws while nothing has been sent yet.
    arguments.End();
    _device.Input().Wheel(static_cast<float>(notches));
    _engine.RunFrame();
}

void Commands::Back(Arguments& arguments)
{
    arguments.End();
    _device.Input().Back();
    _engine.RunFrame();
}

void Commands::Type(Arguments& arguments)
{
    // Text takes the whole rest of the line, so no End is needed, and blanks within the text are
    // kept.
    _device.Input().Type(std::string{arguments.Text("TEXT")});
    _engine.RunFrame();
}

void Commands::Focus(Arguments& arguments)
{
    // The range leaves just 0 and 1, so a comparison with 1 is enough.
    const bool hasFocus = arguments.Integer("the focus", 0, 1) == 1;
    arguments.End();
    _device.SetFocus(hasFocus);
    _engine.RunFrame();
}

void Commands::Shot(Arguments& arguments)
{
    // The name may contain blanks, since it is all that is left of the line. No frame is run here,
    // so the game does not advance for a picture.
    const std::string file{arguments.Text("FILE")};
    WritePng(_engine.Rendering().Capture(), file);
}

void Commands::Quit(Arguments& arguments)
{
    arguments.End();
    // The request goes to the device and the frame follows it, while Serve asks the engine whether
    // a quit is under way.
    _device.RequestQuit();
    _engine.RunFrame();
}

Json Commands::Tree(Arguments& arguments)
{
    arguments.End();
    return DescribeScenes(_engine);
}

Json Commands::Hits(Arguments& arguments)
{
    const Vector2 point = ReadPoint(arguments);
    arguments.End();
    std::vector<int> ids;
    // The ids keep the order in which the renderer lists the nodes.
    for (const Ref<Node>& node : _engine.Rendering().NodesAt(point))
        ids.push_back(node->Id());
    return Json{Json::Members{{"ids", ToJson(ids)}}};
}

Json Commands::Stats(Arguments& arguments)
{
    arguments.End();
    return Json{Json::Members{{"nodes", ToJson(Live.Nodes)},
                              {"tasks", ToJson(Live.Tasks)},
                              {"tweens", ToJson(Live.Tweens)},
                              {"subscriptions", ToJson(Live.Subscriptions)},
                              {"assetBytes", ToJson(static_cast<std::int64_t>(_engine.Assets().ResidentBytes()))},
                              {"errors", ToJson(Log::ErrorCount())}}};
}

Vector2 Commands::ReadPoint(Arguments& arguments) const
{
    // The limits allow points outside the screen, also negative ones. X and Y are read in separate
    // statements to keep their order.
    const double x = arguments.Number("X", -FarthestPixel, FarthestPixel);
    const double y = arguments.Number("Y", -FarthestPixel, FarthestPixel);
    // The input counts Y down from the top, the engine up from the bottom. On a screen 600 high, a
    // Y of 100 becomes 500.
    return {x, _device.Display().Size().y - y};
}

int Commands::ReadPointer(Arguments& arguments) const
{
    // A missing finger means 0. This also ends the command, so it has to be the last thing read.
    const int finger = arguments.IsAtEnd() ? 0 : arguments.Integer("FINGER", 0, LastFinger);
    arguments.End();
    // With a mouse, 0 is accepted as if it had been left out, and any other finger is refused,
    // since there is just one pointer.
    if (_pointer == PointerKind::Finger)
        return finger;
    if (finger != 0)
        throw std::invalid_argument{"a further finger needs --touch"};
    return MousePointer;
}
}
