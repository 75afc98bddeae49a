#pragma once

#include "core/application/ApplicationInfo.h"
#include "core/views/ActionButton.h"
#include "engine/device/Device.h"
#include "engine/di/Injected.h"
#include "windows/Prelude.h"

#include <optional>

namespace Vasker::Windows
{
class FeedbackButton final : public ActionButton
{
public:
    /// Starts a mail to the support address, whose subject tells the game and its version.
    class MailClientOpener
    {
    public:
        MailClientOpener(const ApplicationInfo& application, IDevice& device);

        void Open() const;

    private:
        const ApplicationInfo& _application;
        IDevice& _device;
    };

private:
    void Execute() override;

    Injected<const ApplicationInfo> _application{this};
    Injected<IDevice> _device{this};
    std::optional<MailClientOpener> _mailClientOpener;
};
}
