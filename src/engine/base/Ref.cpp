/*
 * Numbers objects from 1 in order of construction and gives each the shared cell that its Refs
 * test.
 */
#include "engine/base/Ref.h"

namespace Vasker::Engine
{
namespace
{
int lastId = 0;
}

Object::Object() : _self{std::make_shared<Object*>(this)}, _id{++lastId} {}

void Detail::ThrowDeadReference(bool wasSet)
{
    throw DeadReference{wasSet ? "An object was used after it had been destroyed" : "An empty reference was used"};
}
}
