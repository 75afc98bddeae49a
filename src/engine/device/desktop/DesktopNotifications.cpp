#include "engine/device/desktop/DesktopNotifications.h"

#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/storage/DataFolder.h"
#include "engine/device/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Vasker::Engine
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr const char* FileName = "notifications.json";

std::string Format(const std::vector<Notification>& notifications)
{
    Json array = Json::array();
    for (const Notification& notification : notifications)
    {
        array.push_back({{"id", notification.Id},
                         {"channel", notification.ChannelId},
                         {"title", notification.Title},
                         {"text", notification.Text},
                         {"fireTime", notification.FireTime.time_since_epoch().count()},
                         {"smallIcon", notification.SmallIcon},
                         {"largeIcon", notification.LargeIcon}});
        if (notification.RepeatInterval)
            array.back()["repeatSeconds"] = notification.RepeatInterval->count();
    }
    return array.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::chrono::seconds SecondsOf(const Json& number)
{
    if (!number.is_number_integer())
        throw std::runtime_error{"A time is not a whole number of seconds"};
    return std::chrono::seconds{number.get<std::int64_t>()};
}

std::vector<Notification> Parse(const std::string& text)
{
    std::vector<Notification> notifications;
    for (const Json& entry : Json::parse(text).get<Json::array_t>())
    {
        notifications.push_back({.Id = entry.at("id"),
                                 .ChannelId = entry.at("channel"),
                                 .Title = entry.at("title"),
                                 .Text = entry.at("text"),
                                 .FireTime = std::chrono::sys_seconds{SecondsOf(entry.at("fireTime"))},
                                 .SmallIcon = entry.at("smallIcon"),
                                 .LargeIcon = entry.at("largeIcon")});
        if (entry.contains("repeatSeconds"))
            notifications.back().RepeatInterval = SecondsOf(entry.at("repeatSeconds"));
    }
    return notifications;
}
}

DesktopNotifications::DesktopNotifications(IDevice& device, DataFolder* folder) : _device{device}, _folder{folder}
{
    if (!_folder)
        return;
    std::optional<std::string> text;
    try
    {
        text = Files::Read(_folder->Path() / FileName);
    }
    catch (const std::system_error& failure)
    {
        // It may hold reminders that a later run can read, so it stays as it is.
        Log::Error("No reminders will be written, because {} cannot be read: {}", FileName, failure.what());
        _folder = nullptr;
        return;
    }
    try
    {
        _scheduled = Parse(text.value_or("[]"));
    }
    catch (const std::exception& failure)
    {
        Log::Error("{} is damaged, and the reminders in it are lost: {}", FileName, failure.what());
        Save();
    }
}

void DesktopNotifications::Schedule(Notification notification)
{
    if (!_channelIds.contains(notification.ChannelId))
        throw std::invalid_argument{fmt::format("No notification channel is called \"{}\"", notification.ChannelId)};
    std::erase_if(_scheduled, [&](const Notification& other) { return other.Id == notification.Id; });
    _scheduled.push_back(std::move(notification));
    Save();
}

void DesktopNotifications::CancelScheduled(int id)
{
    RemoveIf([id](const Notification& notification) { return notification.Id == id; });
}

void DesktopNotifications::CancelDisplayed(int id)
{
    RemoveIf([&](const Notification& notification) { return notification.Id == id && IsDisplayed(notification); });
}

void DesktopNotifications::CancelAllDisplayed()
{
    RemoveIf([this](const Notification& notification) { return IsDisplayed(notification); });
}

bool DesktopNotifications::IsDisplayed(const Notification& notification) const
{
    const auto now = std::chrono::floor<std::chrono::seconds>(_device.Clock().Now());
    return !notification.RepeatInterval && notification.FireTime <= now;
}

void DesktopNotifications::RemoveIf(const std::function<bool(const Notification&)>& isUnwanted)
{
    if (std::erase_if(_scheduled, isUnwanted) > 0)
        Save();
}

void DesktopNotifications::Save()
{
    if (_folder)
        _folder->Write(FileName, [all = _scheduled](const auto& file) {
            Files::Replace(file, Format(all), {}, Files::FolderSync::Later);
        });
}
}
