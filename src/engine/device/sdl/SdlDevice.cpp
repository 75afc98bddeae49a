/*
 * Picks the data folder, starts the window opening, and then takes in SDL's events at each Poll.
 * Until the window is open, Poll returns early; after that it starts the sound and drains the
 * queue. A quit event sets a flag that stays set, window events go to Handle, and the rest go to
 * the input.
 */
#include "engine/device/sdl/SdlDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <locale>

namespace Vasker::Engine
{
namespace
{
std::string DataFolderFor(const SdlDeviceOptions& options)
{
    if (!options.DataFolder.empty())
        return options.DataFolder;

    const std::unique_ptr<char, void (*)(void*)> usual{
        SDL_GetPrefPath(options.Organisation.c_str(), options.Title.c_str()), SDL_free};
    if (!usual)
        Log::Error("Nothing will be saved, because there is no data folder: {}", SDL_GetError());
    // The path is copied into the returned string before usual frees it.
    return usual ? usual.get() : "";
}
}

SdlDevice::SdlDevice(const SdlDeviceOptions& options)
    : DesktopDevice{DataFolderFor(options)}, _display{options.Title, options.WindowSize}
{
    // Begun in the body, when the input's constructor has already made its SDL calls.
    _display.BeginOpening();
}

char SdlDevice::DecimalSeparator() const
{
    try
    {
        return std::use_facet<std::numpunct<char>>(std::locale{""}).decimal_point();
    }
    catch (const std::runtime_error&)
    {
        // The environment names a locale that is not installed.
        return '.';
    }
}

void SdlDevice::Poll()
{
    // Nothing can have happened to a window that is not there yet, and SDL's events may not be read while it is made.
    if (!_display.IsOpen())
        return;
    _speaker.BeginOpening();
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        if (event.type == SDL_QUIT)
            _isQuitRequested = true;
        else if (event.type == SDL_WINDOWEVENT)
            Handle(event.window);
        else
            _input.Handle(event);
    }
}

void SdlDevice::Handle(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        _display.Measure();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _hasFocus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _hasFocus = false;
        // Without focus the releases may never arrive.
        _input.LosePointers();
        break;
    }
}
}
