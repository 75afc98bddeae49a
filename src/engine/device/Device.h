#pragma once

#include <string>

namespace Vasker::Engine
{
class IAnalytics;
class IClock;
class IDisplay;
class IHttp;
class IInputSource;
class ILinks;
class INotifications;
class IPreferences;
class IRewardedVideo;
class ISpeaker;

enum class PlatformKind
{
    Desktop,
    Android,
    Ios
};

/// Everything outside the game: a real one under sdl/, and one with a stepped clock under simulated/.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual PlatformKind Platform() const = 0;
    virtual IClock& Clock() = 0;
    virtual IDisplay& Display() = 0;
    virtual ISpeaker& Speaker() = 0;
    virtual IInputSource& Input() = 0;
    virtual IHttp& Http() = 0;
    virtual IPreferences& Preferences() = 0;
    virtual INotifications& Notifications() = 0;
    virtual IAnalytics& Analytics() = 0;
    virtual IRewardedVideo& RewardedVideo() = 0;
    virtual ILinks& Links() = 0;

    /// What the player's language puts before a number's fraction.
    virtual char DecimalSeparator() const = 0;

    /// Where the game may keep files of its own. Empty when there is no such place.
    virtual std::string DataFolderPath() const = 0;

    /// Takes in what has happened outside. The engine calls it before each frame.
    virtual void Poll() = 0;

    /// As of the last Poll. The game hears of both through Lifecycle.
    virtual bool HasFocus() const = 0;
    virtual bool IsQuitRequested() const = 0;

    /// Waits until what the game has stored is on the disk, or has failed to get there.
    virtual void Flush() = 0;
};
}
