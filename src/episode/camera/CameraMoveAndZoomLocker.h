#pragma once

#include "episode/Prelude.h"

#include <map>

namespace Vasker::Episode
{
class ICameraMove;
class ICameraZoom;

/// Something that keeps the player's hands off the camera. Reasons are told apart by their identity.
class ICameraLockingReason
{
public:
    virtual ~ICameraLockingReason() = default;

    virtual bool LocksMove() const = 0;
    virtual bool LocksZoom() const = 0;
};

/// Lets a class state its kind of lock by its base.
template <bool Move, bool Zoom>
class FixedCameraLockingReason : public ICameraLockingReason
{
public:
    bool LocksMove() const final { return Move; }
    bool LocksZoom() const final { return Zoom; }
};

using ICameraLockingReasonMoveOnly = FixedCameraLockingReason<true, false>;
using ICameraLockingReasonZoomOnly = FixedCameraLockingReason<false, true>;
using ICameraLockingReasonMoveAndZoomBoth = FixedCameraLockingReason<true, true>;

class CameraLockingReason final : public ICameraLockingReason
{
public:
    CameraLockingReason(bool locksMove, bool locksZoom) : _locksMove{locksMove}, _locksZoom{locksZoom} {}

    bool LocksMove() const override { return _locksMove; }
    bool LocksZoom() const override { return _locksZoom; }

private:
    bool _locksMove;
    bool _locksZoom;
};

/// Panning and zooming are each locked while any reason says so.
class ICameraMoveAndZoomLocker
{
public:
    virtual ~ICameraMoveAndZoomLocker() = default;

    /// A reason that is added twice counts once.
    virtual void AddLockReason(const ICameraLockingReason& reason) = 0;
    virtual void RemoveReason(const ICameraLockingReason& reason) = 0;

    /// Whether any reason keeps the player from panning or zooming now.
    virtual bool IsLocked() const = 0;
};

class CameraMoveAndZoomLocker final : public ICameraMoveAndZoomLocker
{
public:
    CameraMoveAndZoomLocker(ICameraMove& move, ICameraZoom& zoom) : _move{move}, _zoom{zoom} {}

    void AddLockReason(const ICameraLockingReason& reason) override;
    void RemoveReason(const ICameraLockingReason& reason) override;
    bool IsLocked() const override;

private:
    void UpdateState();

    ICameraMove& _move;
    ICameraZoom& _zoom;

    /// With a copy of its answers, because a reason that is cut off may go without being removed.
    std::map<const ICameraLockingReason*, CameraLockingReason> _reasons;
};
}
