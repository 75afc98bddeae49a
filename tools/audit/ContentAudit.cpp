/*
 * Audits packed content: it shows episodes in an engine, measures their items, and checks the data
 * tables against the facts found. AuditContent first sorts out episodes whose inputs are unchanged
 * since they passed, and takes their facts from result files. The others go to Inspect, which
 * shares them among forked processes; those hand their findings back as text that ParsedSight
 * reads. Faults are placed by source file and line, gathered over the whole run and thrown
 * together. The parent makes an engine of its own only after the forks have ended.
 */
#include "audit/ContentAudit.h"

#include "audit/FieldInspector.h"
#include "audit/TableAudit.h"
#include "data/sheets/SpreadSheetsDatabaseProvider.h"
#include "data/sheets/TextResources.h"
#include "engine/catalogue/Sha256.h"
#include "engine/device/storage/Files.h"
#include "pack/Packer.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

namespace Vasker::Audit
{
namespace fs = std::filesystem;

namespace
{
/// Where the game looks for the templates of episodes.
constexpr std::string_view EpisodeAddresses = "AllClassicEpisodesPrefabs/";

/// The profile of tables that the game loads at start.
constexpr std::string_view Profile = "Nookwood";

// In units of the scene, for the longer side of what an item draws. The limit below is a share
// from 0 to 1. An item exactly at a limit passes.
constexpr float LeastLongerSide = 0.6f;
constexpr float LeastVisible = 0.4f;

constexpr std::string_view ResultExtension = ".passed";

/// The source files by the name of what they make, which their messages name as the build was given them.
class Sources
{
public:
    explicit Sources(const fs::path& folder)
    {
        // The empty part adds a closing slash, so parent_path below takes off just that slash.
        // "game/content" and "game/content/" therefore both give "content" as the folder to show.
        const fs::path root = folder.lexically_normal() / "";
        const fs::path shown = root.parent_path().filename();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{root})
        {
            if (entry.is_regular_file())
                _files.emplace(entry.path().stem().string() + entry.path().extension().string(),
                               File{entry.path(), shown / fs::relative(entry.path(), root)});
        }
    }

    /// As "content/chapters/market/episodes/market_3.xml", with the line of the deepest node of `path` that the file
    /// names, if it names one.
    std::string Place(const std::string& file, const std::string& path = {}) const
    {
        // An unknown file is no error here: the message then carries the name as it was given.
        const auto found = _files.find(file);
        if (found == _files.end())
            return file;
        const std::string text = Engine::Files::Read(found->second.Path).value_or("");
        std::size_t at = std::string::npos;
        // Whatever follows an '@' is cut off before the search; without one, find gives npos and
        // the whole path stays.
        std::istringstream parts{path.substr(0, path.find('@'))};
        for (std::string part; std::getline(parts, part, '/');)
        {
            // Parts come from the root down and a later hit replaces an earlier one. For
            // "Room/Shelf/Cup", when the file names just Room and Shelf, the line is that of
            // Shelf. Each search starts at the top, so a repeated name gives its first place.
            if (const std::size_t named = text.find(fmt::format("name=\"{}\"", part)); named != std::string::npos)
                at = named;
        }
        if (at == std::string::npos)
            return found->second.Shown.string();
        return fmt::format("{}:{}", found->second.Shown.string(),
                           1 + std::count(text.begin(), text.begin() + at, '\n'));
    }

private:
    struct File
    {
        fs::path Path;
        fs::path Shown;
    };

    std::map<std::string, File> _files;
};

// A newline at the end adds no empty line, and an empty text gives no lines at all. The parsers
// below rely on both.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

void Collect(const Engine::CatalogueIndex& index, std::size_t entry, std::set<std::size_t>& all)
{
    // An entry is added before its dependencies are followed, so shared ones are walked once and a
    // cycle comes to an end.
    if (all.insert(entry).second)
    {
        for (const std::size_t dependency : index.Assets[entry].Dependencies)
            Collect(index, dependency, all);
    }
}

/// What a passed episode leaves for the next run: its facts, as the tables need them.
std::string Serialised(const EpisodeFacts& facts)
{
    // Three numbers on the first line, then one goal to a line. Parsed reads them in this order,
    // so the two must change together.
    std::string text = fmt::format("{} {} {}\n", facts.Finds, facts.SingleItems, facts.Producers);
    for (const std::string& goal : facts.Goals)
        text += goal + "\n";
    return text;
}

EpisodeFacts Parsed(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    EpisodeFacts facts;
    // An empty text has no first line, and at() throws instead of giving made-up facts.
    std::istringstream{lines.at(0)} >> facts.Finds >> facts.SingleItems >> facts.Producers;
    facts.Goals.assign(lines.begin() + 1, lines.end());
    return facts;
}

// Slashes would turn the name into folders, so "Room/Cup@2" in market_3 becomes
// "market_3-Room.Cup.2.png".
std::string PictureName(const std::string& episode, std::string path)
{
    std::ranges::replace(path, '/', '.');
    std::ranges::replace(path, '@', '.');
    return fmt::format("{}-{}.png", episode, path);
}

// Gives an empty text for an item that passes, and so serves both as the verdict and as the
// message. The process that takes pictures and the one that lists faults ask it the same question.
std::string Problems(const ItemSight& item)
{
    std::vector<std::string> problems;
    const float longer = std::max(item.Drawn.Width(), item.Drawn.Height());
    if (item.Drawn.IsEmpty())
        problems.push_back("draws nothing");
    else if (longer < LeastLongerSide)
        problems.push_back(fmt::format("is {:.2f} units on its longer side, less than {}", longer, LeastLongerSide));
    // Rounded down, because 39.9% would otherwise print as "40%, less than 40%". An item that
    // draws nothing is left out, as that is already reported.
    if (!item.Drawn.IsEmpty() && item.Visible < LeastVisible)
        problems.push_back(fmt::format("shows {:.0f}% of itself, less than {:.0f}%", std::floor(item.Visible * 100),
                                       LeastVisible * 100));
    if (!item.OutOfReach.empty())
    {
        std::string screens;
        for (const std::string& screen : item.OutOfReach)
            screens += (screens.empty() ? "" : ", ") + screen;
        problems.push_back(fmt::format("can't be brought clear of the HUD on a {} screen", screens));
    }

    std::string text;
    for (const std::string& problem : problems)
        text += (text.empty() ? "" : "; ") + problem;
    return text;
}

/// One line for each item, with tabs between its facts, and the goals and the count of producers before them.
std::string Serialised(const EpisodeSight& sight)
{
    std::string text = fmt::format("{}\n", sight.Producers);
    // Goals share one line with spaces between them, so a goal can't contain a space. The line is
    // written even without goals, which keeps the items starting at the third line.
    for (const std::string& goal : sight.Goals)
        text += goal + " ";
    text += "\n";
    for (const ItemSight& item : sight.Items)
    {
        std::string screens;
        for (const std::string& screen : item.OutOfReach)
            screens += (screens.empty() ? "" : ",") + screen;
        // The dash stands for no screens. With nothing after the last tab, reading the line back
        // would give five fields instead of six, and at(5) would throw.
        text += fmt::format("{}\t{}\t{}\t{} {} {} {}\t{}\t{}\n", item.Path, item.ID, item.FromProducer ? 1 : 0,
                            item.Drawn.Min.x, item.Drawn.Min.y, item.Drawn.Max.x, item.Drawn.Max.y, item.Visible,
                            screens.empty() ? "-" : screens);
    }
    return text;
}

// Undoes the text above field by field. The numbers were written in a form that reads back to the
// same floats, so the parent reaches the same verdict as the process that measured them.
EpisodeSight ParsedSight(const std::string& text)
{
    const std::vector<std::string> lines = Lines(text);
    EpisodeSight sight;
    sight.Producers = std::stoi(lines.at(0));
    std::istringstream goals{lines.at(1)};
    for (std::string goal; goals >> goal;)
        sight.Goals.push_back(goal);
    for (std::size_t line = 2; line < lines.size(); ++line)
    {
        std::vector<std::string> facts;
        std::istringstream fields{lines[line]};
        for (std::string field; std::getline(fields, field, '\t');)
            facts.push_back(field);
        ItemSight& item = sight.Items.emplace_back(ItemSight{facts.at(0), facts.at(1), facts.at(2) == "1"});
        std::istringstream{facts.at(3)} >> item.Drawn.Min.x >> item.Drawn.Min.y >> item.Drawn.Max.x >> item.Drawn.Max.y;
        item.Visible = std::stof(facts.at(4));
        std::istringstream screens{facts.at(5)};
        for (std::string screen; std::getline(screens, screen, ',');)
        {
            if (screen != "-")
                item.OutOfReach.push_back(screen);
        }
    }
    return sight;
}

/// Shows them one after another on an engine of its own, and takes a picture of each item that fails.
std::vector<EpisodeSight> InspectHere(const std::vector<std::size_t>& entries, const Engine::CatalogueIndex& index,
                                      const AuditOptions& options)
{
    // One device and one engine serve all the entries, and they end with this call, so the process
    // can make another engine afterwards. The findings come in the order of the entries, which the
    // callers count on to match them up.
    Engine::SimulatedDevice device;
    Engine::Engine engine{device, {.Content = {.ContentFolder = options.Content.string()}}};
    FieldInspector inspector{device, engine, index};
    std::vector<EpisodeSight> sights;
    for (const std::size_t entry : entries)
    {
        sights.push_back(inspector.Inspect(entry));
        for (const ItemSight& item : sights.back().Items)
        {
            // Taken before the next episode is inspected on the same engine. Without a folder for
            // pictures none are taken.
            if (!options.Pictures.empty() && !Problems(item).empty())
                inspector.Photograph(item, options.Pictures / PictureName(index.Assets[entry].Name, item.Path));
        }
    }
    return sights;
}

/// About what a process that checks episodes takes at most, as measured: a whole engine with the pictures of a scene,
/// and under the sanitizers their shadow and quarantine as well.
#if __has_feature(address_sanitizer)
constexpr std::size_t CheckerBytes = std::size_t{1} << 30;
#else
// CheckerCount divides by this, so a larger value means fewer processes at once.
constexpr std::size_t CheckerBytes = std::size_t{640} << 20;
#endif

/// What the system can still give without swapping, or nothing when it does not say.
std::optional<std::size_t> AvailableBytes()
{
    std::ifstream facts{"/proc/meminfo"};
    for (std::string name; facts >> name;)
    {
        std::size_t kilobytes = 0;
        facts >> kilobytes;
        if (name == "MemAvailable:")
            return kilobytes << 10;
        // Skips the rest of the line. Otherwise its unit would be read as the next name, and
        // reading a number from the name after that would fail and end the loop.
        facts.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

/// As many as there are cores, but never more than half of the free memory holds: others share the machine, and a
/// process that runs out of it is killed.
std::size_t CheckerCount(std::size_t episodes)
{
    // The system may report 0 cores when it does not know, hence the 1. Without episodes the count
    // is 0.
    std::size_t count = std::min<std::size_t>(episodes, std::max(1u, std::thread::hardware_concurrency()));
    if (const std::optional<std::size_t> available = AvailableBytes())
        count = std::min(count, std::max<std::size_t>(1, *available / 2 / CheckerBytes));
    return count;
}

/// The same on all cores. An engine is one to a process, so each core gets a process, which hands its findings back
/// in files. The share of one that was killed, as the system does when memory runs out, is checked again here.
std::map<std::size_t, EpisodeSight> Inspect(const std::vector<std::size_t>& entries,
                                            const Engine::CatalogueIndex& index, const AuditOptions& options,
                                            const fs::path& scratch)
{
    const std::size_t jobs = CheckerCount(entries.size());
    std::vector<std::vector<std::size_t>> shares(jobs);
    // Dealt out in turn: five entries over two jobs give the first, third and fifth to one and the
    // second and fourth to the other. There are never more jobs than entries, so no share is
    // empty.
    for (std::size_t at = 0; at < entries.size(); ++at)
        shares[at % jobs].push_back(entries[at]);

    std::map<std::size_t, EpisodeSight> sights;
    const auto inspectHere = [&](const std::vector<std::size_t>& share) {
        const std::vector<EpisodeSight> found = InspectHere(share, index, options);
        for (std::size_t at = 0; at < share.size(); ++at)
            sights[share[at]] = found[at];
    };
    // A single job needs no process of its own, and its findings stay in memory. No entries at all
    // also end here.
    if (jobs <= 1)
    {
        inspectHere(entries);
        return sights;
    }

    // Clears what an interrupted run may have left, so that its findings or errors are not taken
    // for those of this run.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    // Output still waiting in a buffer would be copied into each child by the fork and could be
    // written more than once.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    for (std::size_t job = 0; job < jobs; ++job)
    {
        const pid_t worker = fork();
        if (worker < 0)
            throw std::system_error{errno, std::generic_category(), "Can't start a process to check episodes"};
        if (worker > 0)
        {
            // The parent notes the child and goes on with the next, so workers[job] is the process
            // that has shares[job].
            workers.push_back(worker);
            continue;
        }
        int status = EXIT_SUCCESS;
        // An error must end inside the child. If it went further up, the child would carry on with
        // the parent's code. It is left in a file named after the job, and the exit status tells
        // the parent to look there.
        try
        {
            const std::vector<EpisodeSight> found = InspectHere(shares[job], index, options);
            for (std::size_t at = 0; at < found.size(); ++at)
                Engine::Files::Replace(scratch / fmt::format("{}.sight", shares[job][at]), Serialised(found[at]));
        }
        catch (const std::exception& error)
        {
            std::ofstream{scratch / fmt::format("{}.error", job)} << error.what();
            status = EXIT_FAILURE;
        }
        // What the parent owns is the parent's to end.
        std::_Exit(status);
    }

    bool hasFailed = false;
    std::vector<std::size_t> killed;
    // All children are waited for before anything is thrown or read, so none is still writing to
    // the scratch folder by then.
    for (std::size_t job = 0; job < jobs; ++job)
    {
        int status = 0;
        pid_t ended = 0;
        // A signal to this process can interrupt the wait without the child having ended, so the
        // wait is repeated.
        while ((ended = waitpid(workers[job], &status, 0)) < 0 && errno == EINTR)
            ;
        // Death by a signal is kept apart from failure: that share is done again, while a bad exit
        // status or a failed wait ends the audit.
        if (ended == workers[job] && WIFSIGNALED(status))
            killed.push_back(job);
        else
            hasFailed |= ended != workers[job] || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (hasFailed)
    {
        std::string errors;
        for (std::size_t job = 0; job < jobs; ++job)
            errors += Engine::Files::Read(scratch / fmt::format("{}.error", job)).value_or("");
        throw std::runtime_error{errors.empty() ? "A process that checked episodes failed" : errors};
    }
    for (std::size_t job = 0; job < jobs; ++job)
    {
        // A killed process may have left some of its files unwritten, so none of them are used and
        // its whole share is repeated.
        if (std::ranges::find(killed, job) != killed.end())
            continue;
        for (const std::size_t entry : shares[job])
            sights[entry] = ParsedSight(Engine::Files::Read(scratch / fmt::format("{}.sight", entry)).value());
    }
    // Done one share after another once all the children have ended, so that a single engine takes
    // up memory at a time.
    for (const std::size_t job : killed)
        inspectHere(shares[job]);
    // Reached on success; after a failure the folder stays until the next run clears it.
    fs::remove_all(scratch);
    return sights;
}
}

AuditReport AuditContent(const AuditOptions& options)
{
    const std::optional<std::string> catalogue =
        Engine::Files::Read(options.Content / Engine::CatalogueIndex::FileName);
    if (!catalogue)
        throw std::runtime_error{fmt::format("There is no packed content in {}", options.Content.string())};
    const Engine::CatalogueIndex index = Engine::CatalogueIndex::Parse(*catalogue);
    const Sources sources{options.Sources};

    // An episode is checked again when anything that it shows, or the HUD, or this program has changed.
    const std::vector<std::string> fingerprints =
        Lines(Engine::Files::Read(options.Work / Pack::FingerprintsName).value_or(""));
    // There has to be one fingerprint for each asset, in the same order. With any other count
    // nothing is reused, and keyOf, which looks fingerprints up by entry, is not called.
    const bool canReuse = fingerprints.size() == index.Assets.size();
    std::set<std::size_t> scene;
    for (std::size_t entry = 0; entry < index.Assets.size(); ++entry)
    {
        if (index.Assets[entry].Kind == Engine::AssetKind::Scene && index.Assets[entry].Name == GameSceneName)
            Collect(index, entry, scene);
    }
    const auto keyOf = [&](std::size_t episode) {
        // Starts from all that the game scene needs and adds what the episode needs. The set is
        // ordered, so the same inputs give the same text, and with it the same hash, on each run.
        std::set<std::size_t> inputs = scene;
        Collect(index, episode, inputs);
        std::string all = Pack::Fingerprint("/proc/self/exe");
        for (const std::size_t input : inputs)
            all += fmt::format("\n{} {}", index.Assets[input].Name, fingerprints[input]);
        return Engine::Sha256(all);
    };

    // Emptied before the check, so a picture found there afterwards shows a fault of this run.
    if (!options.Pictures.empty())
        fs::remove_all(options.Pictures);
    const fs::path results = options.Work / "audit";
    fs::create_directories(results);
    // Result files that still hold for this content; the others in the folder are removed at the
    // end.
    std::set<fs::path> kept;

    // The episodes, and of them those that have not passed as they are.
    std::vector<std::size_t> all;
    std::vector<std::size_t> changed;
    std::map<std::size_t, fs::path> resultOf;
    std::map<std::string, EpisodeFacts> episodes;
    for (std::size_t entry = 0; entry < index.Assets.size(); ++entry)
    {
        const Engine::AssetRecord& record = index.Assets[entry];
        if (record.Kind != Engine::AssetKind::Template || !record.Address.starts_with(EpisodeAddresses))
            continue;
        all.push_back(entry);
        if (!canReuse)
        {
            changed.push_back(entry);
            continue;
        }
        // The name of the file is the hash of the inputs, so after any change a different file is
        // looked for, none is found, and the episode counts as changed.
        resultOf[entry] = results / (keyOf(entry) + std::string{ResultExtension});
        if (const std::optional<std::string> passed = Engine::Files::Read(resultOf[entry]))
        {
            // The episode is not shown again, but the tables are still checked against its facts.
            episodes[record.Name] = Parsed(*passed);
            kept.insert(resultOf[entry]);
        }
        else
            changed.push_back(entry);
    }

    std::vector<std::string> faults;
    // The findings are ordered by entry, so the faults come in the same order whichever process
    // ended first.
    for (const auto& [entry, sight] : Inspect(changed, index, options, options.Work / "audit-scratch"))
    {
        const std::string file = index.Assets[entry].Name + ".xml";
        // Entered for failing episodes too, so the tables are checked against all of them.
        EpisodeFacts& facts = episodes[index.Assets[entry].Name];
        facts.Goals = sight.Goals;
        facts.Finds = static_cast<int>(sight.Items.size());
        facts.Producers = sight.Producers;
        const std::size_t before = faults.size();
        for (const ItemSight& item : sight.Items)
        {
            // With 14 items, 3 of them from producers, Finds is 14 and SingleItems 11.
            if (!item.FromProducer)
                ++facts.SingleItems;
            if (const std::string problems = Problems(item); !problems.empty())
                faults.push_back(
                    fmt::format("{}: \"{}\" ({}) {}", sources.Place(file, item.Path), item.Path, item.ID, problems));
        }
        if (sight.Items.empty())
            faults.push_back(fmt::format("{}: the episode has no items", sources.Place(file)));
        // Just an episode that added no fault leaves a result. One with faults is inspected, and
        // reported, again on the next run. Without usable fingerprints there is no entry in
        // resultOf and nothing is stored.
        if (faults.size() == before && resultOf.contains(entry))
        {
            Engine::Files::Replace(resultOf[entry], Serialised(facts));
            kept.insert(resultOf[entry]);
        }
    }

    // Made this late because a process has room for one engine: the one InspectHere may have used
    // has ended, and no child was forked with this one alive.
    Engine::SimulatedDevice device;
    Engine::Engine engine{device, {.Content = {.ContentFolder = options.Content.string()}}};
    const auto tables =
        Data::SpreadSheetsDatabaseProvider{Data::TextResourcesOf(engine.Assets())}.Load(std::string{Profile});
    for (const TableFault& fault : AuditTables(*tables, index, episodes))
        faults.push_back(fmt::format("{}: {} {}", sources.Place(fault.Table + ".json"), fault.Row, fault.Problem));

    // Comes before the throw below, so outdated results go even when there are faults.
    for (const fs::directory_entry& entry : fs::directory_iterator{results})
    {
        if (!kept.contains(entry.path()))
            fs::remove(entry.path());
    }
    // Counts all episodes, and those really shown in this run. The failure carries it too, so the
    // caller has the counts either way.
    const AuditReport report{.Episodes = static_cast<int>(all.size()), .Inspected = static_cast<int>(changed.size())};
    if (!faults.empty())
    {
        std::string text;
        for (const std::string& fault : faults)
            text += (text.empty() ? "" : "\n") + fault;
        throw AuditFailure{text, report};
    }
    return report;
}
}
