/*
 * A colour in JSON is an object with one underscored key per channel, alpha included.
 */
#include "data/import/SerializableColor.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void SerializableColor::DeclareMembers(JsonMembers& members)
{
    members.Add("_r", Color.R).Add("_g", Color.G).Add("_b", Color.B).Add("_a", Color.A);
}
}
