#include "audit/ContentAudit.h"

#include "audit/FieldInspector.h"
#include "audit/TableAudit.h"
#include "data/sheets/SpreadSheetsDatabaseProvider.h"
#include "data/sheets/TextResources.h"
#include "engine/catalogue/Sha256.h"
#include "engine/device/storage/Files.h"
#include "pack/Packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace Vasker::Audit
{
namespace fs = std::filesystem;

namespace
{
/// Where the game looks for the templates of episodes.
constexpr std::string_view EpisodeAddresses = "AllClassicEpisodesPrefabs/";

/// The profile of tables that the game loads at start.
constexpr std::string_view Profile = "Nookwood";

constexpr float LeastLongerSide = 0.6f;
constexpr float LeastVisible = 0.4f;

constexpr std::string_view ResultExtension = ".passed";

/// The source files by the name of what they make, which their messages name as the build was given them.
class Sources
{
public:
    explicit Sources(const fs::path& folder)
    {
        const fs::path root = folder.lexically_normal() / "";
        const fs::path shown = root.parent_path().filename();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{root})
        {
            if (entry.is_regular_file())
                _files.emplace(entry.path().stem().string() + entry.path().extension().string(),
                               File{entry.path(), shown / fs::relative(entry.path(), root)});
        }
    }

    /// As "content/chapters/market/episodes/market_3.xml", with the line on which `node`, the last that the file
    /// names of a path of nodes, stands.
    std::string Place(const std::string& file, const std::string& path = {}) const
    {
        const auto found = _files.find(file);
        if (found == _files.end())
            return file;
        const std::string text = Engine::Files::Read(found->second.Path).value_or("");
        std::size_t at = std::string::npos;
        std::istringstream parts{path.substr(0, path.find('@'))};
        for (std::string part; std::getline(parts, part, '/');)
        {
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

std::string Fingerprint(const fs::path& file)
{
    return fmt::format("{} {} {}", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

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
    if (all.insert(entry).second)
    {
        for (const std::size_t dependency : index.Assets[entry].Dependencies)
            Collect(index, dependency, all);
    }
}

/// What a passed episode leaves for the next run: its facts, as the tables need them.
std::string Serialised(const EpisodeFacts& facts)
{
    std::string text = fmt::format("{} {} {}\n", facts.Finds, facts.SingleItems, facts.Producers);
    for (const std::string& goal : facts.Goals)
        text += goal + "\n";
    return text;
}

EpisodeFacts Parsed(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    EpisodeFacts facts;
    std::istringstream{lines.at(0)} >> facts.Finds >> facts.SingleItems >> facts.Producers;
    facts.Goals.assign(lines.begin() + 1, lines.end());
    return facts;
}

std::string PictureName(const std::string& episode, std::string path)
{
    std::ranges::replace(path, '/', '.');
    std::ranges::replace(path, '@', '.');
    return fmt::format("{}-{}.png", episode, path);
}

std::string Problems(const ItemSight& item)
{
    std::vector<std::string> problems;
    const float longer = std::max(item.Drawn.Width(), item.Drawn.Height());
    if (item.Drawn.IsEmpty())
        problems.push_back("draws nothing");
    else if (longer < LeastLongerSide)
        problems.push_back(fmt::format("is {:.2f} units on its longer side, less than {}", longer, LeastLongerSide));
    if (!item.Drawn.IsEmpty() && item.Visible < LeastVisible)
        problems.push_back(
            fmt::format("shows {:.0f}% of itself, less than {:.0f}%", item.Visible * 100, LeastVisible * 100));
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
    const bool canReuse = fingerprints.size() == index.Assets.size();
    std::set<std::size_t> scene;
    for (std::size_t entry = 0; entry < index.Assets.size(); ++entry)
    {
        if (index.Assets[entry].Kind == Engine::AssetKind::Scene && index.Assets[entry].Name == GameSceneName)
            Collect(index, entry, scene);
    }
    const auto keyOf = [&](std::size_t episode) {
        std::set<std::size_t> inputs = scene;
        Collect(index, episode, inputs);
        std::string all = Fingerprint("/proc/self/exe");
        for (const std::size_t input : inputs)
            all += fmt::format("\n{} {}", index.Assets[input].Name, fingerprints[input]);
        return Engine::Sha256(all);
    };

    if (!options.Pictures.empty())
        fs::remove_all(options.Pictures);
    const fs::path results = options.Work / "audit";
    fs::create_directories(results);
    std::set<fs::path> kept;

    Engine::SimulatedDevice device;
    Engine::Engine engine{device, {.Content = {.ContentFolder = options.Content.string()}}};
    std::unique_ptr<FieldInspector> inspector;

    AuditReport report;
    std::vector<std::string> faults;
    std::map<std::string, EpisodeFacts> episodes;
    for (std::size_t entry = 0; entry < index.Assets.size(); ++entry)
    {
        const Engine::AssetRecord& record = index.Assets[entry];
        if (record.Kind != Engine::AssetKind::Template || !record.Address.starts_with(EpisodeAddresses))
            continue;
        ++report.Episodes;
        const std::string file = record.Name + ".xml";
        const fs::path result = results / (canReuse ? keyOf(entry) + std::string{ResultExtension} : "");
        if (const std::optional<std::string> passed = canReuse ? Engine::Files::Read(result) : std::nullopt)
        {
            episodes[record.Name] = Parsed(*passed);
            kept.insert(result);
            continue;
        }

        ++report.Inspected;
        if (!inspector)
            inspector = std::make_unique<FieldInspector>(device, engine, index);
        const EpisodeSight sight = inspector->Inspect(entry);

        EpisodeFacts& facts = episodes[record.Name];
        facts.Goals = sight.Goals;
        facts.Finds = static_cast<int>(sight.Items.size());
        const std::size_t before = faults.size();
        for (const ItemSight& item : sight.Items)
        {
            if (item.Path.find('@') == std::string::npos && !item.FromProducer)
                ++facts.SingleItems;
            if (const std::string problems = Problems(item); !problems.empty())
            {
                faults.push_back(
                    fmt::format("{}: \"{}\" ({}) {}", sources.Place(file, item.Path), item.Path, item.ID, problems));
                if (!options.Pictures.empty())
                    inspector->Photograph(item, options.Pictures / PictureName(record.Name, item.Path));
            }
        }
        facts.Producers = sight.Producers;
        if (sight.Items.empty())
            faults.push_back(fmt::format("{}: the episode has no items", sources.Place(file)));
        if (faults.size() == before && canReuse)
        {
            Engine::Files::Replace(result, Serialised(facts));
            kept.insert(result);
        }
    }

    const auto tables =
        Data::SpreadSheetsDatabaseProvider{Data::TextResourcesOf(engine.Assets())}.Load(std::string{Profile});
    for (const TableFault& fault : AuditTables(*tables, index, episodes))
        faults.push_back(fmt::format("{}: {} {}", sources.Place(fault.Table + ".json"), fault.Row, fault.Problem));

    for (const fs::directory_entry& entry : fs::directory_iterator{results})
    {
        if (!kept.contains(entry.path()))
            fs::remove(entry.path());
    }
    if (!faults.empty())
    {
        std::string text;
        for (const std::string& fault : faults)
            text += (text.empty() ? "" : "\n") + fault;
        throw AuditFailure{text};
    }
    return report;
}
}
