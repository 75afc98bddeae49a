/*
 * Draws one piece of packed content to a PNG from the command line, then prints the atlas pages it
 * needs. The parsed options take a stage through fixed steps: show, aim the camera, play a state,
 * wait, mark, capture. The result of ExitCodeOf becomes the exit code of the process.
 */
#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/scene/Fields.h"
#include "preview/Stage.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Vasker::Preview
{
namespace
{
struct Options
{
    std::string Name;
    std::string File;
    std::vector<int> Size{1080, 1080};
    std::vector<float> View;
    std::string Background = "#a3cf6f";
    std::string State;
    double Wait = 0;
    bool MarksGoals = false;
};

void Draw(const Options& options)
{
    Color background;
    ParseField(options.Background, background);
    Stage stage{{options.Size[0], options.Size[1]}, background};
    stage.Show(options.Name);
    // Comes after Show, which aims the camera itself and would override this.
    if (!options.View.empty())
        stage.LookAt({options.View[0], options.View[1]}, options.View[2]);
    stage.Play(options.State);
    stage.Wait(Seconds{options.Wait});
    // A mark takes its box as it stands now and does not follow it, so this comes after the last
    // frame.
    if (options.MarksGoals)
        stage.MarkGoals();
    WritePng(stage.Capture(), options.File);
    std::cout << stage.DescribePages() << '\n';
}
}
}

int main(int argc, char** argv)
{
    using namespace Vasker::Preview;

    Options options;
    CLI::App commandLine{"Draws a template or a sheet of sprites as it was packed, and names the pages that it loads."};
    commandLine.add_option("NAME", options.Name, "A template, or any sprite of a sheet")->required();
    commandLine.add_option("FILE", options.File, "The PNG to write")->required();
    commandLine.add_option("--size", options.Size, "WxH in pixels")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, 4096));
    // Yields three numbers or none, which Draw counts on. With 2,3,5 the picture is centred on (2,
    // 3) and spans -2 to 8 in height.
    commandLine.add_option("--view", options.View, "X,Y,SIZE: the centre and half the height")
        ->delimiter(',')
        ->expected(3);
    commandLine.add_option("--background", options.Background, "A colour such as #fbeccb");
    commandLine.add_option("--play", options.State, "Starts this state in every animator that has it");
    commandLine.add_option("--wait", options.Wait, "Seconds to run before the picture is taken");
    commandLine.add_flag("--goals", options.MarksGoals, "Tints items red and producers blue");
    CLI11_PARSE(commandLine, argc, argv);

    return ExitCodeOf([&] { Draw(options); });
}
