#pragma once

#include "windows/Prelude.h"

#include <string>

namespace Vasker::Windows
{
class IWindowsService;

class IModalWindowOpener
{
public:
    virtual ~IModalWindowOpener() = default;

    /// Shows a notice above the open windows. Its one button closes it, with or without a connection.
    virtual void Open(std::string keyMessage) = 0;
};

class ModalWindowOpener final : public IModalWindowOpener
{
public:
    explicit ModalWindowOpener(IWindowsService& windows) : _windows{windows} {}

    void Open(std::string keyMessage) override;

private:
    IWindowsService& _windows;
};
}
