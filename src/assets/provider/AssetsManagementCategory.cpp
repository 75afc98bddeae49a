/*
 * Registers the category during static initialisation, through the constructor of one constant.
 */
#include "assets/provider/AssetsManagementCategory.h"

#include "core/logging/RegisteredCategory.h"

namespace Vasker::Assets
{
namespace
{
const RegisteredCategory<AssetsManagementCategory> Registration;
}
}
