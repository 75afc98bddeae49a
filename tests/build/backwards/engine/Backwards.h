#include "core/Messages.h"
