#pragma once

#include "windows/animations/OpenCloseAnimation.h"

#include <string>

namespace Vasker::Windows
{
struct ModalWindowPayload
{
    ModalWindowPayload(std::string contentKey, Action onAccept, Action onDecline = {})
        : ContentKey{std::move(contentKey)}, OnAccept{std::move(onAccept)}, OnDecline{std::move(onDecline)}
    {
    }

    /// The window has no title, so that key is not kept.
    ModalWindowPayload(std::string_view /*titleKey*/, std::string contentKey, std::string acceptKey,
                       std::string cancelKey, Action onAccept, Action onDecline)
        : ModalWindowPayload{std::move(contentKey), std::move(onAccept), std::move(onDecline)}
    {
        AcceptKey = std::move(acceptKey);
        CancelKey = std::move(cancelKey);
    }

    /// Shown as it stands.
    std::string ContentKey;

    /// The window stays open unless this closes it.
    Action OnAccept;

    // The window reads none of these three.
    Action OnDecline;
    std::string AcceptKey = "confirm_btn";
    std::string CancelKey = "cancel_btn";

    /// From the start of the opening until the accept button can be used.
    Seconds AcceptDelaySeconds = 2.7s;
    bool OnAcceptInternetRequired = true;

    /// The back key still closes it.
    bool HideCloseButton = false;
};
}
