#include "engine/animation/Animator.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/LiveCounts.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Vasker::Engine
{
namespace
{
const Registered<Animator> Registration;

/// Frame times are floats, so a clip may be this short of its end in the frame in which it should reach it.
constexpr Seconds Tolerance{1e-5};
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
        for (std::size_t index = 0; index < count; ++index)
        {
            if (Animator* animator = Running[index])
                LogFailureOf([animator] { animator->Step(); });
        }
    }

    void Remove(const Animator& animator) noexcept
    {
        if (const auto found = std::ranges::find(Running.rbegin(), Running.rend(), &animator); found != Running.rend())
            *found = nullptr;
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

    /// Null for those that stopped.
    std::vector<Animator*> Running;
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
        _graph.Pointer = std::make_shared<const AnimatorGraph>(std::exchange(_markup, {}));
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
    _layers.clear();
    for (const State* start : _graph->StartStates)
        _layers.push_back({start, start ? start->Length * std::max(_phase, 0.0f) : Seconds{}});
    _triggers.assign(_triggers.size(), false);
    for (Channel& channel : _channels)
        channel.FadeStart.reset();
    _isSettled = false;
}

void Animator::Step()
{
    if (_isResting)
        return;

    const auto isMoving = [this] { return std::ranges::any_of(_layers, &Layer::IsMoving); };
    const FrameLoop& frames = FrameLoop::Current();
    if (!TakeTransitions() && !isMoving())
    {
        // A transition may be waiting for the frame after an end.
        _isResting = std::ranges::count(_layers, frames.FrameCount(), &Layer::EndFrame) == 0;
        return;
    }

    for (Layer& layer : _layers)
        layer.SetTime(layer.Time + Seconds{frames.DeltaTime()});
    // A clip that ends now lets a transition at its end go on the next frame.
    if (std::ranges::count(_layers, frames.FrameCount(), &Layer::EndFrame) > 0)
        _isSettled = false;
    Pose();
}

void Animator::Prefetch(int link) const
{
    switch (link)
    {
    case 0:
        __builtin_prefetch(&_isResting);
        __builtin_prefetch(&_channels);
        return;
    case 1:
        __builtin_prefetch(_graph.Pointer.get());
        __builtin_prefetch(_layers.data());
        for (const Channel& channel : _channels)
            __builtin_prefetch(&channel);
        return;
    case 2:
        for (const Layer& layer : _layers)
            __builtin_prefetch(layer.Current);
        for (const Channel& channel : _channels)
            channel.Property.Prefetch();
        return;
    default:
        for (const Layer& layer : _layers)
        {
            if (layer.Current)
                __builtin_prefetch(layer.Current->Keys.data());
        }
        for (const Channel& channel : _channels)
            channel.Property.PrefetchPlacement();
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

    layer = {.Current = &state, .Fade = fade};
    layer.SetTime(state.Length * std::max(normalizedTime, 0.0f));
    _isResting = false;
    _isSettled = false;
}

void Animator::Bind()
{
    while (_channels.size() < _graph->Properties.size())
        _channels.push_back({AnimatedProperty{HostObject(), _graph->Properties[_channels.size()]}});
}

void Animator::Pose()
{
    Bind();
    // Writing a property may run game code, which may call or destroy this animator. Its memory stays for the frame.
    for (std::size_t index = 0; index < _channels.size() && IsAlive(); ++index)
    {
        if (_channels[index].Property.Exists())
            PoseChannel(index);
    }
}

void Animator::PoseChannel(std::size_t index)
{
    Channel& channel = _channels[index];
    const std::optional<AnimatedValue> key = KeyOf(index);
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
    if (value == found)
        return;
    channel.Property.Write(value);

    // A component may have limited the value, which must not look like somebody else's change.
    if (channel.Shown && channel.Property.Exists())
        channel.Shown = channel.Property.Read();
}

std::optional<AnimatedValue> Animator::KeyOf(std::size_t channel) const
{
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
    {
        if (const Keyframes* keys = layer->Current ? layer->Current->KeysOf(channel) : nullptr)
            return keys->At(layer->ClipTime());
    }
    return std::nullopt;
}
}
