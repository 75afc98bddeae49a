#pragma once

#include "authoring/layers/PSObjectData.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Authoring
{
/// Reads whatever is declared as an IPSPart: a group if it has "pieces", and a sprite otherwise. What is declared with
/// a class of its own needs no choosing.
struct PsPartJsonConverter
{
    static void Read(const JsonReader& json, std::shared_ptr<const IPSPart>& part);

    /// Exports are only ever read.
    [[noreturn]] static Json Write(const std::shared_ptr<const IPSPart>& part);
};
}

template <>
struct Vasker::Engine::JsonConverter<std::shared_ptr<const Vasker::Authoring::IPSPart>>
    : Vasker::Authoring::PsPartJsonConverter
{
};
