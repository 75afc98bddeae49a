/*
 * Checks small building blocks of the engine: scopes that end what was added to them, bounds,
 * colours, a registry of implementations by name, and the names of types and enum values. The
 * enum, the template and the types local to a test give these something to work on.
 */
#include "engine/base/Bounds.h"
#include "engine/base/EnumNames.h"
#include "engine/base/FullTypeName.h"
#include "engine/base/Implementations.h"
#include "engine/base/Math.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/TypeName.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
using ScopeTest = EngineTest;
using testing::ElementsAre;

enum class Booster
{
    Hint,
    // The gap at 1 gives NameOf a value within the range that has no name.
    Compass = 2
};

template <class, class>
struct Pool
{
    struct Slot
    {
    };
};

TEST_F(ScopeTest, EndsNewestFirstAndGoesOnAfterAFailure)
{
    std::string ended;
    Subscription::OnDispose([&] { ended += 'a'; }).AddTo(Scope);
    Subscription::OnDispose([] { throw std::runtime_error{"jammed"}; }).AddTo(Scope);
    Subscription::OnDispose([&] { ended += 'b'; }).AddTo(Scope);

    // Ends b, then meets the failure, then ends a. What is added afterwards is ended at once,
    // which gives the last c.
    Scope.Dispose();
    Subscription::OnDispose([&] { ended += 'c'; }).AddTo(Scope);

    EXPECT_EQ(ended, "bac");
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
}

TEST_F(ScopeTest, MayBeDestroyedByWhatItEnds)
{
    bool hasEndedTheRest = false;
    auto scope = std::make_unique<CompositeDisposable>();
    Subscription::OnDispose([&] { hasEndedTheRest = true; }).AddTo(*scope);
    // Added last, so it runs first: the scope is gone while another subscription in it is still to
    // be ended.
    Subscription::OnDispose([&] { scope.reset(); }).AddTo(*scope);

    scope->Clear();

    EXPECT_TRUE(hasEndedTheRest);
}

TEST_F(ScopeTest, ForgetsWhatIsOver)
{
    struct Work : IActivity
    {
        void Stop() noexcept override {}
        bool IsRunning() const override { return !IsOver; }
        bool IsOver = false;
    };

    std::weak_ptr<Work> first;
    for (int count = 0; count < 100; ++count)
    {
        const auto work = std::make_shared<Work>();
        // Watches the first one alone. It is over before the next is added, and later additions
        // must let it go although the scope lives on.
        first = count == 0 ? work : first;
        Subscription{work}.AddTo(Scope);
        work->IsOver = true;
    }

    EXPECT_TRUE(first.expired());
}

TEST(BoundsTest, AUnionHoldsBothOnEveryAxis)
{
    const Bounds flat = Bounds::Of({{0, 0}, {4, 2}});
    // Spans -2 to 0, 4 to 6 and 2 to 4. Together with the flat one, that makes -2 to 4, 0 to 6 and
    // 0 to 4.
    const Bounds both = flat.Union({.Center{-1, 5, 3}, .Extents{1, 1, 1}});

    EXPECT_EQ(both, (Bounds{.Center{1, 3, 2}, .Extents{3, 3, 2}}));
    EXPECT_EQ(both.Size(), (Vector3{6, 6, 4}));
    EXPECT_EQ(both.Union(flat), both);
}

TEST(ColorTest, ReadsHtmlColours)
{
    // "#f03" stands for the doubled digits, and 33 is 51/255 = 0.2. "#-1-1-1" has a length that
    // fits, but a number parser that takes signs would let it through.
    const std::pair<const char*, std::optional<Color>> cases[] = {
        {"#FF0033", Color{1, 0, 0.2f, 1}}, {"#f03", Color{1, 0, 0.2f, 1}}, {"#ff000033", Color{1, 0, 0, 0.2f}},
        {"Yellow", Color{1, 1, 0, 1}},     {"#ff003", std::nullopt},       {"#gg0033", std::nullopt},
        {"#-1-1-1", std::nullopt},         {"ff0033", std::nullopt},       {"", std::nullopt}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(Color::Parse(text), color) << text;
}

TEST(ImplementationsTest, AreFoundByNameAndListedInItsOrder)
{
    struct IStore
    {
        virtual ~IStore() = default;
    };
    struct Shelf : IStore
    {
    };
    struct Cellar : IStore
    {
    };
    using Stores = Implementations<IStore>;
    static const Stores::Registered<Shelf> shelf{"Market.Shelf"};
    static const Stores::Registered<Cellar> cellar;

    // Cellar, registered without a name, goes by that of its type, and is listed first although it
    // was registered second.
    EXPECT_THAT(Stores::All(), ElementsAre(testing::Key("Cellar"), testing::Key("Market.Shelf")));
    EXPECT_TRUE(dynamic_cast<Shelf*>(Stores::Create("Market.Shelf").get()));
    EXPECT_EQ(Stores::Create("Shelf"), nullptr);
    EXPECT_THROW(Stores::Registered<Shelf>{"Cellar"}, std::logic_error);
}

TEST(NamesTest, AreThoseOfTheCodeWithoutQualifiers)
{
    // The extra parentheses keep the macro from splitting the template's arguments at their
    // commas.
    EXPECT_EQ((TypeName<Pool<Node, Pool<int, Color>>>()), "Pool<Node, Pool<int, Color> >");
    EXPECT_EQ((TypeName<Pool<Node, Color>::Slot>()), "Slot");
    EXPECT_EQ(FullTypeName(typeid(Node)), "Vasker::Engine::Node");

    EXPECT_EQ(NameOf(Booster::Compass), "Compass");
    EXPECT_EQ(NameOf(Booster{1}), "");
    EXPECT_EQ(NameOf(Booster{-1}), "");
    EXPECT_EQ(EnumNamed<Booster>("Compass"), Booster::Compass);
    EXPECT_EQ(EnumNamed<Booster>(""), std::nullopt);
}
}
}
