#pragma once

#include <string>
#include <string_view>

namespace Vasker::Engine
{
/// Texts and integers by key, which outlive the process. A change is on its way to the disk at once and never makes
/// a frame wait.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    /// A value of the other kind counts as absent.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;

    /// Bytes that are no UTF-8 come back as U+FFFD in the next run.
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};
}
