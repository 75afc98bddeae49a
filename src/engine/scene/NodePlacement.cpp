#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

#include <utility>

namespace Vasker::Engine
{
namespace
{
ChangeJournal<Node> moves;

/// -1 under a parent that mirrors, where a turn goes the other way round.
float TurnDirectionUnder(const Node& parent)
{
    const Vector3 scale = parent.WorldScale();
    return (scale.x < 0) != (scale.y < 0) ? -1 : 1;
}
}

void Node::SetLocalPosition(Vector3 position)
{
    const bool isNew = std::exchange(_localPosition, position) != position;
    if (_rectangle)
        _rectangle->FollowLocalPosition();
    if (isNew)
        OnPlaceChanged();
}

void Node::SetLocalScale(Vector3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        OnPlaceChanged();
}

void Node::SetLocalRotation(float degrees)
{
    if (std::exchange(_localRotation, degrees) != degrees)
        OnPlaceChanged();
}

Vector3 Node::Position() const
{
    float depth = 0;
    for (const Node* node = this; node; node = node->_parent)
        depth += node->_localPosition.z;
    return {LocalToWorld().Origin, depth};
}

Vector3 Node::LocalPositionOf(Vector3 position) const
{
    return _parent ? Vector3{_parent->InverseTransformPoint(position), position.z - _parent->Position().z} : position;
}

float Node::Rotation() const
{
    return _parent ? _parent->Rotation() + TurnDirectionUnder(*_parent) * _localRotation : _localRotation;
}

float Node::LocalRotationOf(float degrees) const
{
    return _parent ? TurnDirectionUnder(*_parent) * (degrees - _parent->Rotation()) : degrees;
}

void Node::SetLocalPlacement(Vector3 position, float degrees, Vector3 scale)
{
    const bool isNew = std::exchange(_localPosition, position) != position;
    const bool isTurned = std::exchange(_localRotation, degrees) != degrees;
    const bool isScaled = std::exchange(_localScale, scale) != scale;
    if (_rectangle)
        _rectangle->FollowLocalPosition();
    if (isNew || isTurned || isScaled)
        OnPlaceChanged();
}

Vector3 Node::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const ChangeJournal<Node>& Node::Moves()
{
    return moves;
}

void Node::WatchMoves()
{
    _isWatched = true;
    RefreshMatrix();
}

void Node::MoveTo(Vector3 localPosition)
{
    if (std::exchange(_localPosition, localPosition) != localPosition)
        OnPlaceChanged();
}

void Node::OnPlaceChanged()
{
    // Shared by nested calls, each of which works above its own mark, so that a move allocates nothing.
    static std::vector<Node*> watched;
    const std::size_t mark = watched.size();
    MarkStale(watched);

    // A watched node is never left stale, or the next move would stop short of it.
    for (std::size_t index = mark; index < watched.size(); ++index)
        watched[index]->RefreshMatrix();
    for (std::size_t index = mark; index < watched.size(); ++index)
        watched[index]->Notify(&Component::OnMoved);
    watched.resize(mark);
}

void Node::MarkStale(std::vector<Node*>& watched)
{
    // Everything under a stale node is stale already.
    if (std::exchange(_isMatrixStale, true))
        return;
    moves.Note(*this);

    if (_isWatched)
        watched.push_back(this);
    // The children are seldom in the cache; asked for all at once, their fetches overlap.
    for (const auto& child : _children)
        child->PrefetchLocalPlacement();
    for (const auto& child : _children)
        child->MarkStale(watched);
}

const Affine& Node::RefreshMatrix() const
{
    const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _isMatrixStale = false;
    return _localToWorld;
}
}
