/*
 * Builds a mailto link whose subject carries the product name and version, and hands it to the
 * device's links. The opener that does so is made on the first execution and kept for later ones.
 */
#include "windows/settings/FeedbackButton.h"

#include "engine/device/Links.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

namespace Vasker::Windows
{
namespace
{
const Registered<FeedbackButton> Registration;

bool NeedsEscaping(char byte)
{
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._";
    return Plain.find(byte) == std::string_view::npos;
}

/// As a web form does it, except that a space is "%20": a mail client would show a "+" as it stands.
std::string Escape(std::string_view text)
{
    std::string escaped;
    // The cast turns a byte above 0x7F into a positive number of two hex digits: "é" in UTF-8
    // becomes "%C3%A9".
    for (const char byte : text)
        escaped += NeedsEscaping(byte) ? fmt::format("%{:02X}", static_cast<unsigned char>(byte)) : std::string{byte};
    return escaped;
}
}

FeedbackButton::MailClientOpener::MailClientOpener(const ApplicationInfo& application, IDevice& device)
    : _application{application}, _device{device}
{
}

void FeedbackButton::MailClientOpener::Open() const
{
    // "Game" in version 1.2 on iOS gives "Game Feedback v. 1.2 IOS", sent as
    // "Game%20Feedback%20v.%201.2%20IOS".
    const std::string subject = fmt::format("{} Feedback v. {}{}", _application.ProductName, _application.Version,
                                            _device.Platform() == PlatformKind::Ios ? " IOS" : "");
    _device.Links().Open(fmt::format("mailto:{}?subject={}&body=", _application.CompanyEmail, Escape(subject)));
}

void FeedbackButton::Execute()
{
    if (!_mailClientOpener)
        _mailClientOpener.emplace(*_application, *_device);
    _mailClientOpener->Open();
}
}
