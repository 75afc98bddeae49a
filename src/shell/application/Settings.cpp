/*
 * Loads the settings from JSON: the shipped file first, then an optional second one into the same
 * object, so that its values win. A failure in either file stops the loading.
 */
#include "shell/application/Settings.h"

#include "engine/catalogue/CatalogueOptions.h"
#include "engine/device/storage/Files.h"
#include "engine/json/JsonMapping.h"

#include <fmt/core.h>

namespace Vasker::Shell
{
namespace
{
void Fill(Settings& settings, const std::filesystem::path& file)
{
    try
    {
        const std::optional<std::string> text = Files::Read(file);
        // A missing file is a failure like malformed JSON, and the handler below adds the file's
        // name to the reason.
        if (!text)
            throw std::runtime_error{"there is no such file"};
        FillFromJson(Json::Parse(*text), settings);
    }
    catch (const std::exception& failure)
    {
        throw std::runtime_error{fmt::format("Cannot read the settings in {}: {}", file.string(), failure.what())};
    }
}
}

Settings Settings::Load(const std::string& file)
{
    Settings settings;
    // The file lies beside the content folder, not in it: "game/content" leads to
    // "game/settings.json".
    Fill(settings, std::filesystem::path{PackedContentFolder()}.replace_filename("settings.json"));
    if (!file.empty())
        Fill(settings, file);
    return settings;
}

// The file is flat while the fields are grouped: "BackEndHost" fills Hosts.BackEnd. The strings
// are the file's keys, so changing one means changing the settings files as well.
void Settings::DeclareMembers(JsonMembers& members)
{
    members.Add("ApplicationName", Product.ProductName);
    members.Add("ApplicationVersion", Product.Version);
    members.Add("ApplicationIdentifier", Product.Identifier);
    members.Add("SupportAddress", Product.CompanyEmail);
    members.Add("BackEndHost", Hosts.BackEnd);
    members.Add("Generate204ProbeHost", Hosts.Generate204Probe);
    members.Add("HotspotProbeHost", Hosts.HotspotProbe);
    members.Add("ConnectTestProbeHost", Hosts.ConnectTestProbe);
    members.Add("ContentUrl", ContentUrl);
    members.Add("DeveloperAccessCode", DeveloperAccessCode);
}
}
