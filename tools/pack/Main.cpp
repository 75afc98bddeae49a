#include "audit/ContentAudit.h"
#include "engine/Engine.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

using namespace Vasker;
namespace fs = std::filesystem;

namespace
{
/// Holds the output folder, and with it the remote and work folders named after it, while it lives: two packs into
/// them at once would write the same files and trip over each other's temporary ones. So a second pack waits for the
/// first, and then mostly finds nothing left to do. The lock ends with the process, however that ends.
class FolderTurn
{
public:
    explicit FolderTurn(const fs::path& folder)
    {
        fs::create_directories(folder);
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0)
            throw std::system_error{errno, std::generic_category(), folder.string()};
        if (Lock(LOCK_NB))
            return;
        fmt::print("Waiting for another pack into {}\n", folder.string());
        std::fflush(stdout);
        if (!Lock(0))
        {
            const int error = errno;
            close(_descriptor);
            throw std::system_error{error, std::generic_category(), "Cannot lock " + folder.string()};
        }
    }

    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;
    ~FolderTurn() { close(_descriptor); }

private:
    bool Lock(int flags) const
    {
        while (flock(_descriptor, LOCK_EX | flags) != 0)
        {
            if (errno != EINTR)
                return false;
        }
        return true;
    }

    int _descriptor = -1;
};

void PackSources(const Pack::PackOptions& options)
{
    // Templates are checked by really reading them, and a component may count on an engine for that.
    Engine::SimulatedDevice device;
    const Engine::Engine engine{device};

    if (const std::optional<Pack::PackReport> report = Pack::PackContent(options))
    {
        fmt::print("Packed {} assets into {} bundles. Made anew: {} sprites, {} atlas pages, {} sounds.\n",
                   report->Assets, report->Bundles, report->Sprites, report->Pages, report->Sounds);
    }
}

/// On what was packed, with an engine of its own.
void CheckPacked(const Pack::PackOptions& options)
{
    const fs::path pictures = options.Work / "faults";
    try
    {
        const Audit::AuditReport report = Audit::AuditContent(
            {.Sources = options.Sources, .Content = options.Output, .Work = options.Work, .Pictures = pictures});
        if (report.Inspected > 0)
            fmt::print("Checked the items of {} of {} episodes.\n", report.Inspected, report.Episodes);
    }
    catch (const Audit::AuditFailure& failure)
    {
        std::error_code noPictures;
        if (fs::is_empty(pictures, noPictures) || noPictures)
            throw;
        throw std::runtime_error{
            fmt::format("{}\nWhat a player sees of each of those items is in {}", failure.what(), pictures.string())};
    }
}
}

int main(int argumentCount, char** arguments)
{
    std::string sources;
    std::string output = Engine::PackedContentFolder();

    CLI::App command{"Turns the content's sources into the catalogue and bundles that the game loads, and fails on an "
                     "item that players can't fairly see or reach, or on a table that names what isn't there.",
                     "pack"};
    command.add_option("sources", sources, "The folder with manifest.xml")->required()->check(CLI::ExistingDirectory);
    command.add_option("-o,--output", output, "The folder for the catalogue and the local bundles")
        ->capture_default_str();
    command.footer(
        "Remote bundles go to OUTPUT-remote, and what makes the next run quick to OUTPUT-work, with pictures "
        "of the unfair items in OUTPUT-work/faults.");
    CLI11_PARSE(command, argumentCount, arguments);

    try
    {
        const Pack::PackOptions options{sources, output};
        const FolderTurn turn{options.Output};
        PackSources(options);
        CheckPacked(options);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
