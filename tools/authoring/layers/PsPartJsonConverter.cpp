/*
 * Picks a part's class by the presence of one key before its members are read, so a sprite must
 * not carry "pieces".
 */
#include "authoring/layers/PsPartJsonConverter.h"

namespace Vasker::Authoring
{
void PsPartJsonConverter::Read(const JsonReader& json, std::shared_ptr<const IPSPart>& part)
{
    if (json.Value().Find("pieces"))
        part = json.ReadShared<PSGroup>();
    else
        part = json.ReadShared<PSSprite>();
}

Json PsPartJsonConverter::Write(const std::shared_ptr<const IPSPart>&)
{
    throw std::logic_error{"Writing a part of a layered image is not implemented"};
}
}
