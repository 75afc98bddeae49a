/*
 * Runs a phase's participants in order and publishes each one that finishes; one that throws is
 * not published.
 */
#include "core/phases/InitializationService.h"

namespace Vasker::Core
{
void InitializationService::Initialization(std::type_index phase)
{
    for (const Ref<IBaseInitializable>& participant : InRunningOrder(phase))
    {
        participant->Initialization();
        _initialized.OnNext(participant);
    }
}
}
