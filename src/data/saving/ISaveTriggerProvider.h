#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
/// Asks for the whole saved document to be written. A burst of requests gives one write, a frame after its last, and a
/// burst that goes on gives one every half second.
class ISaveTriggerProvider
{
public:
    virtual ~ISaveTriggerProvider() = default;

    virtual void RequestSave() = 0;
    virtual void RequestSaveLocal() = 0;
};
}
