#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/LiveCounts.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vasker::Engine
{
namespace
{
const Registered<Animator> Registration;

/// Frame times are floats, so a clip may be this short of its end in the frame in which it should reach it.
constexpr Seconds Tolerance{1e-5};

const std::vector<std::optional<Keyframes>> NoKeys;

/// The smallest and the largest product of a number in each of two spans.
std::pair<float, float> Product(float low, float high, float otherLow, float otherHigh)
{
    const std::array products{low * otherLow, low * otherHigh, high * otherLow, high * otherHigh};
    const auto [smallest, largest] = std::ranges::minmax(products);
    return {smallest, largest};
}

Rect Including(const std::optional<Rect>& box, const Rect& more)
{
    return box ? box->Union(more) : more;
}
}

/// The running animators of a frame loop, stepped from one handler in the order in which they started. Through a
/// handler of each one's own, reaching an animator cost more than most of its steps; in one list, the memory of all of
/// them can be asked for before any is stepped, so that its fetches overlap.
struct Animator::Steps : std::enable_shared_from_this<Steps>
{
    /// Keeps an animator in the list, and the list alive, until it stops.
    class Entry final : public IActivity
    {
    public:
        Entry(std::shared_ptr<Steps> steps, Animator& animator) : _steps{std::move(steps)}, _animator{animator}
        {
            ++Live.Subscriptions;
        }

        void Stop() noexcept override
        {
            if (const std::shared_ptr<Steps> steps = std::exchange(_steps, nullptr))
            {
                --Live.Subscriptions;
                steps->Remove(_animator);
            }
        }

        bool IsRunning() const override { return _steps != nullptr; }

    private:
        std::shared_ptr<Steps> _steps;
        Animator& _animator;
    };

    static Subscription Add(Animator& animator)
    {
        // One list serves the current loop for as long as any of its animators runs.
        static std::weak_ptr<Steps> current;
        FrameLoop& loop = FrameLoop::Current();
        std::shared_ptr<Steps> steps = current.lock();
        if (!steps || steps->Loop != &loop || !steps->Work.IsRunning())
        {
            steps = std::make_shared<Steps>();
            steps->Loop = &loop;
            steps->Work = loop.On(FramePhase::Animators, [list = steps.get()] { list->Run(); });
            steps->Sights = &CurrentEngine().Rendering().Viewing();
            steps->Scenes = &CurrentEngine().Scenes();
            steps->Looking =
                steps->Sights->Looking().Subscribe([list = steps.get()](Sight sight) { list->CatchUp(sight); });
            current = steps;
        }
        steps->Running.push_back(&animator);
        return Subscription{std::make_shared<Entry>(steps, animator)};
    }

    void Run()
    {
        // Stepping may stop any animator, the last one too.
        const std::shared_ptr<Steps> keepAlive = shared_from_this();
        ++Depth;
        const ScopeExit leave{[this] {
            if (--Depth == 0)
                SweepIfSparse();
        }};

        // Those that start now wait for the next frame.
        const std::size_t count = Running.size();
        for (int link = 0; link <= PrefetchLinks; ++link)
        {
            for (std::size_t index = 0; index < count; ++index)
            {
                if (const Animator* animator = Running[index])
                    animator->Prefetch(link);
            }
        }
        Due.clear();
        Due.reserve(Running.size());
        const View view = CurrentView();
        for (std::size_t index = 0; index < count; ++index)
        {
            if (Animator* animator = Running[index])
            {
                LogFailureOf([this, animator, &view] {
                    if (animator->Step(view))
                        Due.push_back(animator);
                });
            }
        }
    }

    /// Poses those that left their pose for later and may now be seen or hit, or all of them when anything may be read.
    void CatchUp(Sight sight)
    {
        if (Due.empty())
            return;
        const View view = CurrentView();
        const std::shared_ptr<Steps> keepAlive = shared_from_this();
        for (std::size_t index = 0; index < Due.size(); ++index)
        {
            Animator* animator = Due[index];
            if (!animator || !animator->_isPoseDue || (sight == Sight::Pointing && !animator->_reach.HasColliders))
                continue;
            if (sight == Sight::Everywhere || !animator->IsOutOfView(view))
                LogFailureOf([animator] { animator->Pose(); });
        }
        std::erase_if(Due, [](const Animator* animator) { return !animator || !animator->_isPoseDue; });
    }

    View CurrentView() const { return {Sights->WorldToScreenMap(), {{}, Sights->ScreenSize()}, Scenes->Revision()}; }

    void Remove(const Animator& animator) noexcept
    {
        if (const auto found = std::ranges::find(Running.rbegin(), Running.rend(), &animator); found != Running.rend())
            *found = nullptr;
        if (const auto due = std::ranges::find(Due, &animator); due != Due.end())
            *due = nullptr;
        ++RemovedCount;
        if (Depth == 0)
            SweepIfSparse();
    }

    void SweepIfSparse() noexcept
    {
        if (2 * RemovedCount <= Running.size())
            return;
        std::erase(Running, nullptr);
        RemovedCount = 0;
    }

    const FrameLoop* Loop = nullptr;
    Subscription Work;
    const Viewer* Sights = nullptr;
    const SceneManager* Scenes = nullptr;
    Subscription Looking;

    /// Null for those that stopped.
    std::vector<Animator*> Running;

    /// Those that left their pose for later in the last step; null for those that stopped since.
    std::vector<Animator*> Due;
    std::size_t RemovedCount = 0;
    int Depth = 0;
};

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    const State* found = _graph->FindState(state);
    if (!found || std::cmp_not_equal(found->Layer, layer))
        return ReportMissing(fmt::format("state on layer {} named", layer), state);

    Enter(*found, normalizedTime, {});
    if (CanPose())
        Pose();
}

void Animator::SetTrigger(std::string_view name)
{
    const std::optional<std::size_t> index = IndexOfParameter(_graph->Triggers, name);
    if (!index)
        return ReportMissing("trigger", name);
    _triggers[*index] = true;
    React();
}

void Animator::SetInteger(std::string_view name, int value)
{
    const std::optional<std::size_t> index = IndexOfParameter(_graph->Integers, name);
    if (!index)
        return ReportMissing("integer", name);
    _integers[*index] = value;
    React();
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    const Layer* found = FindLayer(layer);
    if (!found || !found->Current)
        return {};

    const State& state = *found->Current;
    const Seconds time = state.Loops ? found->Time : found->ClipTime();
    return {state.Name, state.Length > 0s ? static_cast<float>(time / state.Length) : 1, state.Length, state.Loops};
}

bool Animator::IsInTransition(int layer) const
{
    const Layer* found = FindLayer(layer);
    return found && found->Time < found->Fade;
}

bool Animator::HasParameter(std::string_view name) const
{
    return IndexOfParameter(_graph->Triggers, name) || IndexOfParameter(_graph->Integers, name);
}

std::optional<Seconds> Animator::LengthOf(std::string_view state) const
{
    const State* found = _graph->FindState(state);
    return found ? std::optional{found->Length} : std::nullopt;
}

FieldValue Animator::SharedGraph::StateNames() const
{
    FieldValue::List names;
    for (const State& state : Pointer->States)
        names.push_back({state.Name});
    return {std::move(names)};
}

void Animator::Layer::SetTime(Seconds time)
{
    Time = time;
    if (Current && !EndFrame && Time >= Current->Length - Tolerance)
    {
        Time = std::max(Time, Current->Length);
        EndFrame = FrameLoop::Current().FrameCount();
    }
}

bool Animator::Layer::IsMoving() const
{
    return Current && (Time < Fade || !EndFrame || (Current->Loops && Current->Length > 0s));
}

Seconds Animator::Layer::ClipTime() const
{
    const Seconds length = Current->Length;
    return Current->Loops && length > 0s ? Seconds{std::fmod(Time.count(), length.count())} : std::min(Time, length);
}

std::shared_ptr<const AnimatorGraph> Animator::EmptyGraph()
{
    static const auto empty = std::make_shared<const AnimatorGraph>(AnimatorMarkup{});
    return empty;
}

void Animator::DeclareFields(FieldList& fields)
{
    _markup.DeclareFields(fields);
    fields.Add("phase", _phase).Add("states", _graph);
}

void Animator::OnFieldsChanged()
{
    if (!_markup.IsEmpty())
    {
        _graph.Pointer = std::make_shared<const AnimatorGraph>(std::exchange(_markup, {}));
        _isBound = false;
        ++_entries;
    }
    _triggers.resize(_graph->Triggers.size());
    _integers.resize(_graph->Integers.size());
    _isSettled = false;
    if (_layers.empty())
        Rewind();
}

void Animator::OnEnable()
{
    Steps::Add(*this).AddTo(WhileRunning());
    _isResting = false;
    TakeTransitions();
    Pose();
}

void Animator::OnDisable()
{
    if (IsEnabled())
        Rewind();
    else if (_isPoseDue)
        Pose(); // It freezes in the pose that it would show.
}

const Animator::Layer* Animator::FindLayer(int layer) const
{
    return layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer] : nullptr;
}

void Animator::ReportMissing(std::string_view kind, std::string_view name) const
{
    Log::Error("The animator of \"{}\" has no {} \"{}\"", HostObject().Name(), kind, name);
}

void Animator::Rewind()
{
    ++_entries;
    _layers.clear();
    for (const State* start : _graph->StartStates)
        _layers.push_back({start, start ? start->Length * std::max(_phase, 0.0f) : Seconds{}});
    _triggers.assign(_triggers.size(), false);
    for (Channel& channel : _channels)
        channel.FadeStart.reset();
    _isSettled = false;
}

bool Animator::Step(const View& view)
{
    if (_isResting)
        return false;

    const auto isMoving = [this] { return std::ranges::any_of(_layers, &Layer::IsMoving); };
    const FrameLoop& frames = FrameLoop::Current();
    if (!TakeTransitions() && !isMoving())
    {
        if (_isPoseDue)
            Pose();
        // A transition may be waiting for the frame after an end.
        _isResting = std::ranges::count(_layers, frames.FrameCount(), &Layer::EndFrame) == 0;
        return false;
    }

    for (Layer& layer : _layers)
        layer.SetTime(layer.Time + Seconds{frames.DeltaTime()});
    // A clip that ends now lets a transition at its end go on the next frame.
    if (std::ranges::count(_layers, frames.FrameCount(), &Layer::EndFrame) > 0)
        _isSettled = false;
    if (IsOutOfView(view))
        return _isPoseDue = true;
    Pose();
    return false;
}

void Animator::Prefetch(int link) const
{
    switch (link)
    {
    case 0:
        __builtin_prefetch(&_isResting);
        __builtin_prefetch(&_reach.HostRotation);
        __builtin_prefetch(&_channels);
        return;
    case 1:
        if (_reach.IsBounded)
        {
            HostObject().PrefetchPlacement();
            if (_reach.Anchor)
                _reach.Anchor->PrefetchPlacement();
        }
        if (!_isSettled)
            __builtin_prefetch(_graph.Pointer.get());
        __builtin_prefetch(_layers.data());
        // What stayed out of view in the last frame will most likely not be posed in this one.
        for (const Channel& channel : _isPoseDue ? std::span<const Channel>{} : _channels)
            __builtin_prefetch(&channel);
        return;
    case 2:
        // Every step reads its states' lengths.
        for (const Layer& layer : _layers)
            __builtin_prefetch(layer.Current);
        if (_isPoseDue)
            return;
        for (const Channel& channel : _channels)
            channel.Property.Prefetch();
        return;
    case 3:
        if (_isPoseDue)
            return;
        for (const Layer& layer : _layers)
        {
            for (const std::optional<Keyframes>& keys : layer.Current ? layer.Current->Keys : NoKeys)
                __builtin_prefetch(&keys);
        }
        for (const Channel& channel : _channels)
            channel.Property.PrefetchPlacement();
        return;
    default:
        if (_isPoseDue)
            return;
        for (const Layer& layer : _layers)
        {
            for (const std::optional<Keyframes>& keys : layer.Current ? layer.Current->Keys : NoKeys)
            {
                if (keys)
                    keys->Prefetch();
            }
        }
    }
}

void Animator::React()
{
    _isResting = false;
    _isSettled = false;
    if (CanPose() && TakeTransitions())
        Pose();
}

bool Animator::TakeTransitions()
{
    if (_isSettled)
        return false;

    // All layers choose before any trigger is used up, so that one trigger can move several.
    std::array<const Transition*, AnimatorGraph::MaxLayers> chosen{};
    for (const Transition& transition : _graph->Transitions)
    {
        if (const Transition*& choice = chosen[transition.To->Layer]; !choice && Allows(transition))
            choice = &transition;
    }

    bool isAnyTaken = false;
    for (const Transition* transition : chosen)
    {
        if (!transition)
            continue;
        if (transition->Trigger)
            _triggers[*transition->Trigger] = false;
        Enter(*transition->To, 0, transition->Fade);
        isAnyTaken = true;
    }
    // What a clip's end allows is settled from the frame after it; until then, choose again each frame.
    const std::int64_t frame = FrameLoop::Current().FrameCount();
    _isSettled = !isAnyTaken && std::ranges::all_of(_layers, [frame](const Layer& layer) {
        return !layer.EndFrame || *layer.EndFrame < frame;
    });
    return isAnyTaken;
}

bool Animator::Allows(const Transition& transition) const
{
    const Layer& layer = _layers[transition.To->Layer];
    // From any state, only a trigger may restart the one that plays: a standing condition would do so every frame.
    const bool startsHere = transition.From.empty() ? transition.Trigger || layer.Current != transition.To
                                                    : std::ranges::count(transition.From, layer.Current) > 0;
    return startsHere && (!transition.Trigger || _triggers[*transition.Trigger]) &&
           (!transition.Integer || _integers[*transition.Integer] == transition.Equals) &&
           (!transition.IsAtEnd || (layer.EndFrame && *layer.EndFrame < FrameLoop::Current().FrameCount()));
}

void Animator::Enter(const State& state, float normalizedTime, Seconds fade)
{
    // A cross-fade starts from what would be seen.
    if (_isPoseDue && CanPose())
        Pose();
    Bind();
    Layer& layer = _layers[state.Layer];
    for (std::size_t index = 0; index < _channels.size(); ++index)
    {
        Channel& channel = _channels[index];
        const bool isAffected = state.KeysOf(index) || (layer.Current && layer.Current->KeysOf(index)) ||
                                (channel.FadeStart && channel.FadeLayer == state.Layer);
        if (isAffected && channel.Property.Exists())
        {
            channel.FadeStart = fade > 0s ? std::optional{channel.Property.Read()} : std::nullopt;
            channel.FadeLayer = state.Layer;
        }
    }

    ++_entries;
    layer = {.Current = &state, .Fade = fade};
    layer.SetTime(state.Length * std::max(normalizedTime, 0.0f));
    _isResting = false;
    _isSettled = false;
}

void Animator::Bind()
{
    // Whether it is bound is asked each frame, and the graph is seldom in the cache then.
    if (std::exchange(_isBound, true))
        return;
    while (_channels.size() < _graph->Properties.size())
        _channels.push_back({AnimatedProperty{HostObject(), _graph->Properties[_channels.size()]}});
}

bool Animator::IsOutOfView(const View& view)
{
    const Node& host = HostObject();
    if (_reach.Revision != view.Revision)
        Measure(view.Revision);
    if (!_reach.IsBounded)
        return false;
    if (host.LocalPosition() != _reach.HostPosition || host.LocalScale() != _reach.HostScale ||
        host.LocalRotation() != _reach.HostRotation)
    {
        // Somebody else moved it, maybe to another rest.
        _reach.Revision.reset();
        return false;
    }

    const Affine toScreen = _reach.Anchor ? view.WorldToScreen * _reach.Anchor->LocalToWorld() : view.WorldToScreen;
    const Rect box = toScreen.Apply(_reach.Box);
    // A pixel more, for what would only touch the edge.
    return !Rect{box.Min - Vector2{1}, box.Max + Vector2{1}}.Overlaps(view.Screen);
}

void Animator::Measure(std::uint64_t revision)
{
    const Node& host = HostObject();
    _reach = {.Anchor = host.Parent(),
              .Revision = revision,
              .HostPosition = host.LocalPosition(),
              .HostScale = host.LocalScale(),
              .HostRotation = host.LocalRotation()};

    // Only places and the tints of sprites are posed out of view: what else an animator changes may be read by anybody,
    // or change what can be seen. A UI rectangle is placed by its layout, and a canvas sees the world through its own
    // camera.
    Bind();
    for (std::size_t index = 0; index < _channels.size(); ++index)
    {
        const AnimatedProperty& property = _channels[index].Property;
        const PropertyPath& path = _graph->Properties[index];
        const bool isPlace =
            path.Kind == PropertyKind::Move || path.Kind == PropertyKind::Scale || path.Kind == PropertyKind::Turn;
        const bool isTint =
            path.Kind == PropertyKind::Field && path.ComponentName == "SpriteRenderer" && path.FieldName == "color";
        if (!(isPlace ? _graph->Extents[index].has_value() : isTint) ||
            (property.Exists() && (!property.Target().IsUnder(host) || property.Target().Rectangle())))
            return;
    }
    for (const Node* outer = host.Parent(); outer; outer = outer->Parent())
    {
        if (outer->Rectangle())
            return;
    }

    const std::optional<Rect> box = ReachOf(host, _reach.HasColliders);
    _reach.IsBounded = box.has_value();
    _reach.Box = box.value_or(Rect{});
}

std::optional<Rect> Animator::ReachOf(const Node& node, bool& hasColliders)
{
    // Sprites and colliders are all that can be seen or hit. Anything else may read the places that are left for later.
    std::optional<Rect> inside;
    for (const auto& owned : node.Components())
    {
        const Component& component = *owned;
        if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(&component))
        {
            // The size of a sprite that is yet to come is unknown.
            if (!renderer->CurrentSprite())
                return std::nullopt;
            inside = Including(inside, renderer->LocalBounds());
        }
        else if (const auto* collider = dynamic_cast<const BoxCollider2D*>(&component))
        {
            inside = Including(inside, collider->LocalBounds());
            hasColliders = true;
        }
        else if (&component != this && !dynamic_cast<const SortingGroup*>(&component))
            return std::nullopt;
    }
    for (const auto& child : node.Children())
    {
        const std::optional<Rect> reach = ReachOf(*child, hasColliders);
        if (!reach)
            return std::nullopt;
        inside = Including(inside, *reach);
    }
    return PlaceReach(node, inside.value_or(Rect{}));
}

Rect Animator::PlaceReach(const Node& node, const Rect& inside) const
{
    auto position = Vector2{node.LocalPosition()};
    auto scale = Vector2{node.LocalScale()};
    float rotation = node.LocalRotation();

    // Keys count from the rest, and whatever no state animates goes back to it.
    Rect moves{}, factors{Vector2{1}, Vector2{1}}, turns{};
    for (std::size_t index = 0; index < _channels.size(); ++index)
    {
        const Channel& channel = _channels[index];
        if (!channel.Property.Exists() || &channel.Property.Target() != &node ||
            channel.Property.Kind() == PropertyKind::Field)
            continue;
        const AnimatedValue found = channel.Property.Read();
        const AnimatedValue& rest = channel.Shown && found == *channel.Shown ? channel.Rest : found;
        const Rect& extent = *_graph->Extents[index];
        switch (channel.Property.Kind())
        {
        case PropertyKind::Move:
            position = std::get<Vector2>(rest);
            moves = moves.Union(extent);
            break;
        case PropertyKind::Scale:
            scale = std::get<Vector2>(rest);
            factors = factors.Union(extent);
            break;
        default:
            rotation = std::get<float>(rest);
            turns = turns.Union(extent);
        }
    }

    Rect box;
    for (const int axis : {0, 1})
    {
        const auto [low, high] = std::minmax({scale[axis] * factors.Min[axis], scale[axis] * factors.Max[axis]});
        std::tie(box.Min[axis], box.Max[axis]) = Product(low, high, inside.Min[axis], inside.Max[axis]);
    }
    if (turns.Min.x != turns.Max.x)
    {
        // Any turn at all: the circle around the origin through the farthest corner.
        const float radius =
            std::max({glm::length(box.Min), glm::length(box.Max), glm::length(Vector2{box.Min.x, box.Max.y}),
                      glm::length(Vector2{box.Max.x, box.Min.y})});
        box = {Vector2{-radius}, Vector2{radius}};
    }
    else
        box = Affine::From({}, rotation + turns.Min.x, {1, 1}).Apply(box);
    return {box.Min + position + moves.Min, box.Max + position + moves.Max};
}

void Animator::Pose()
{
    _isPoseDue = false;
    Bind();
    // Writing a property may run game code, which may call or destroy this animator. Its memory stays for the frame.
    for (std::size_t index = 0; index < _channels.size() && IsAlive(); ++index)
    {
        if (_channels[index].Property.Exists())
            PoseChannel(index);
    }
    if (_reach.IsBounded && IsAlive())
    {
        const Node& host = HostObject();
        _reach.HostPosition = host.LocalPosition();
        _reach.HostScale = host.LocalScale();
        _reach.HostRotation = host.LocalRotation();
    }
}

void Animator::PoseChannel(std::size_t index)
{
    Channel& channel = _channels[index];
    const bool isHeld = channel.HeldSince == _entries && _layers[channel.HeldLayer].Time < channel.HeldUntil;
    if (isHeld && channel.Property.Read() == channel.Shown)
        return;

    const auto [key, keyLayer, heldUntil] = KeyOf(index);
    channel.HeldSince = 0;
    if (!key && !channel.Shown)
        return;

    const AnimatedValue found = channel.Property.Read();
    if (found != channel.Shown)
        channel.Rest = found;

    AnimatedValue value = key ? channel.Property.Resolve(*key, channel.Rest) : channel.Rest;
    if (const Layer& fading = _layers[channel.FadeLayer]; channel.FadeStart && fading.Time < fading.Fade)
        value = Blend(*channel.FadeStart, value, static_cast<float>(fading.Time / fading.Fade));
    else
        channel.FadeStart.reset();

    channel.Shown = key || channel.FadeStart ? std::optional{value} : std::nullopt;
    if (value != found)
    {
        channel.Property.Write(value);
        // A component may have limited the value, which must not look like somebody else's change.
        if (channel.Shown && channel.Property.Exists())
            channel.Shown = channel.Property.Read();
    }

    // Posing it again would give the same value, and write nothing, until the key moves or somebody else's change
    // is seen. A value that a component limits is written again each time, as before.
    if (key && heldUntil && !channel.FadeStart && channel.Shown == value)
    {
        channel.HeldSince = _entries;
        channel.HeldLayer = keyLayer;
        channel.HeldUntil = *heldUntil;
    }
}

Animator::Key Animator::KeyOf(std::size_t channel) const
{
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
    {
        const Keyframes* keys = layer->Current ? layer->Current->KeysOf(channel) : nullptr;
        if (!keys)
            continue;

        const Seconds clipTime = layer->ClipTime();
        Key key{keys->At(clipTime), static_cast<std::size_t>(_layers.rend() - layer - 1)};
        if (std::optional<Seconds> held = keys->HeldUntil(clipTime))
        {
            // A loop starts again at its length, and a clip that does not loop stays at its end.
            const Seconds length = layer->Current->Length;
            if (layer->Current->Loops && length > 0s)
                held = std::min(*held, length);
            else if (*held >= length)
                held = Seconds{std::numeric_limits<double>::infinity()};
            // Well short of the end, so that the rounding of the clip's time can never run past it.
            constexpr Seconds Margin{1e-6};
            key.HeldUntil = layer->Time + (*held - clipTime) - Margin;
        }
        return key;
    }
    return {};
}
}
