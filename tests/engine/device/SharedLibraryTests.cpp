/*
 * Loads the C library by name and calls a function found in it, then checks that a failed load and
 * a failed lookup both throw messages naming what was missing.
 */
#include "engine/device/SharedLibrary.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Vasker::Engine
{
namespace
{
using testing::HasSubstr;

TEST(SharedLibraryTest, FindsWhatItHasAndNamesWhatIsMissing)
{
    const SharedLibrary c{"libc.so.6"};
    EXPECT_EQ(c.Find<decltype(std::strlen)>("strlen")("four"), 4u);

    const auto failureOf = [](const auto& attempt) {
        try
        {
            attempt();
        }
        catch (const std::runtime_error& error)
        {
            return std::string{error.what()};
        }
        return std::string{"no failure"};
    };
    EXPECT_THAT(failureOf([] { SharedLibrary{"libnowhere.so.1"}; }), HasSubstr("Cannot load libnowhere.so.1"));
    // The library's name must be in the message too, since the function's alone would not tell
    // where it was sought.
    EXPECT_THAT(failureOf([&] { c.Find<void()>("no_such_function"); }),
                HasSubstr("Cannot find no_such_function in libc.so.6"));
}
}
}
