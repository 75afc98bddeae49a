#pragma once

#include "engine/Engine.h"
#include "engine/device/simulated/SimulatedDevice.h"

#include <filesystem>

namespace Vasker::Audit
{
struct AuditOptions
{
    /// The folder with manifest.xml, whose files the faults name.
    std::filesystem::path Sources;
    /// What pack made of it.
    std::filesystem::path Content;
    /// Pack's own, with the fingerprints of the assets. The results of the episodes that pass are kept in it.
    std::filesystem::path Work;
    /// For the picture of each item that fails, as "<episode>-<item>.png"; none when empty.
    std::filesystem::path Pictures;
};

struct AuditReport
{
    int Episodes = 0;
    /// Those whose inputs had changed since they last passed.
    int Inspected = 0;
};

/// Checks the packed content as the player will meet it: every item of every episode on the rendered field, on the
/// screens of CheckedScreens, and every table against the templates and against each other. Throws AuditFailure with
/// a line for each fault, which names the file, and the item or the row.
AuditReport AuditContent(const AuditOptions& options);

class AuditFailure final : public std::runtime_error
{
public:
    AuditFailure(const std::string& faults, AuditReport report) : std::runtime_error{faults}, Report{report} {}

    AuditReport Report;
};
}
