/*
 * Tests the dependency container from binding to disposal. Most tests bind small types in Root,
 * sometimes add a child container, and then resolve or create objects and compare messages,
 * addresses or journal entries. The Service types write each step of their life into a shared
 * journal, so its order shows how the container runs creation, initialization, ticks, disposal and
 * release. In these tests creation follows need, initialization follows the set order and then
 * that of binding, and disposal reverses creation.
 */
#include "engine/di/Container.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

struct IGreeter
{
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct ICounter
{
    virtual ~ICounter() = default;
    int Count = 0;
};

// ICounter comes first, so the IGreeter part lies at a different address within the object. A
// container that mixed up pointers to the two would be caught.
struct Greeter : ICounter, IGreeter
{
    Greeter() = default;
    explicit Greeter(std::string text) : Text{std::move(text)} {}
    std::string Greet() const override { return Text; }

    std::string Text;
};

struct Settings
{
    int Volume = 7;
};

// Never defined, to show that asking for an unbound type by pointer needs no more than its name.
class OnlyDeclared;

/// Writes each step of its life into the journal. The number tells bindings apart.
template <int Number>
struct Service : IContainerInitializable, ITickable, ILateTickable, IDisposable
{
    explicit Service(Journal& journal) : Entries{journal} { Note("create"); }
    // Writes to the journal from the destructor, so the journal has to outlive each service.
    ~Service() override { Note("free"); }

    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void Dispose() override { Note("dispose"); }
    void Note(const std::string& step) { Entries.push_back(step + std::to_string(Number)); }

    Journal& Entries;
};

class ContainerTest : public EngineTest
{
protected:
    // Bound by reference: services write into the fixture's own journal, not into a copy.
    ContainerTest() { Root->BindInstance<Journal>(Entries); }

    Journal TakeEntries() { return std::exchange(Entries, {}); }

    // Declared before Root, so that it still exists while Root frees its services.
    Journal Entries;
    std::unique_ptr<Container> Root = std::make_unique<Container>();
};

TEST_F(ContainerTest, GivesEachKindOfParameterWhatItAsksFor)
{
    struct Client
    {
        // Were this constructor chosen, Maker would stay null. The checks on Maker prove that the
        // one with parameters is taken.
        Client() = default;
        Client(IGreeter& greeter, const ICounter& counter, const std::shared_ptr<Greeter>& shared, Settings settings,
               ICounter* present, OnlyDeclared* absent, std::vector<IGreeter*> all, Container& container)
        {
            EXPECT_EQ(&greeter, shared.get());
            EXPECT_EQ(&counter, shared.get());
            EXPECT_EQ(settings.Volume, 7);
            EXPECT_EQ(present, &counter);
            // A pointer asks for something optional and is null when nothing is bound, where a
            // reference would make the creation fail.
            EXPECT_EQ(absent, nullptr);
            EXPECT_THAT(all, ElementsAre(&greeter));
            Maker = &container;
        }

        Container* Maker = nullptr;
    };
    Root->Bind<Client>();
    // One binding under three types makes one object, which is why the addresses compared in
    // Client agree.
    Root->Bind<Greeter, IGreeter, ICounter>("hello");
    Root->Bind<Settings>();
    Container child{nullptr, Root.get()};

    // A bound object is made by the container that holds its binding, even when asked for through
    // a child. Create uses the container it is called on.
    EXPECT_EQ(child.Resolve<Client>().Maker, Root.get());
    EXPECT_EQ(child.Create<Client>()->Maker, &child);
}

TEST_F(ContainerTest, NeverChoosesACopyConstructor)
{
    struct Copyable
    {
        // Taking the copy constructor would mean needing a Copyable to make a Copyable, and
        // resolving would fail.
        Copyable() {}
    };
    Root->Bind<Copyable>();

    EXPECT_NO_THROW(Root->Resolve<Copyable>());
}

TEST_F(ContainerTest, HandsOutExtraArgumentsByTypeAndThenInOrder)
{
    struct Presenter
    {
        // The 5 goes to count and true to isShown, though each could be converted to the other's
        // type. The two texts go to title and caption in the order given. The journal is not among
        // the arguments and comes from the container.
        Presenter(bool isShown, const std::string& title, Journal&, int count, std::string caption, IGreeter& greeter,
                  std::shared_ptr<ICounter> model, std::unique_ptr<int> owned)
            : Text{fmt::format("{} {} {} {} {} {} {}", isShown, title, count, caption, greeter.Greet(), model->Count,
                               *owned)}
        {
        }

        std::string Text;
    };
    // Bound so that the test can show that an argument passed by hand wins over a binding.
    Root->Bind<Greeter, IGreeter>("bound");
    Greeter passed{"passed"};

    const auto presenter = Root->Create<Presenter>(5, std::make_unique<int>(9), "first", passed, "second", true,
                                                   std::make_shared<Greeter>());

    EXPECT_EQ(presenter->Text, "true first 5 second passed 0 9");
    // The text goes to the parameter of Greeter and leaves none for the 3. Arguments are counted
    // from one.
    EXPECT_THAT([&] { Root->Create<Greeter>("used", 3); },
                ThrowsMessage<ContainerError>(StrEq("No parameter of Greeter takes its extra argument 2")));
}

TEST_F(ContainerTest, ListsBindingsInOrderAndPrefersTheNearestContainer)
{
    Root->Bind<Greeter, IGreeter>("a");
    Root->BindFactory<IGreeter>([](Container& own) { return own.Create<Greeter>("b"); });
    Container child{nullptr, Root.get()};
    child.BindInstance<Greeter, IGreeter>(std::make_shared<Greeter>("c"));
    const auto greetings = [&child](Lookup lookup) {
        std::string text;
        for (const IGreeter* greeter : child.ResolveAll<IGreeter>(lookup))
            text += greeter->Greet();
        return text;
    };

    // The child's own binding comes first, then the parent's two in the order they were bound.
    EXPECT_EQ(greetings(Lookup::WithParents), "cab");
    EXPECT_EQ(greetings(Lookup::OwnOnly), "c");
    EXPECT_EQ(child.Resolve<IGreeter>().Greet(), "c");
    // Two bindings at the same level leave no way to choose, whereas the child had one that was
    // nearer.
    EXPECT_THAT([&] { Root->Resolve<IGreeter>(); }, ThrowsMessage<ContainerError>(StrEq("IGreeter is bound 2 times")));
}

// Adds its mark after the inner text, so the marks read from the innermost decorator outwards.
template <char Mark>
struct Decorator : IGreeter
{
    Decorator(Journal&, IGreeter& inner) : Inner{inner} {}
    std::string Greet() const override { return Inner.Greet() + Mark; }

    IGreeter& Inner;
};

TEST_F(ContainerTest, DecoratesOneInterfaceOfABindingMadeEarlierOrLater)
{
    // Nothing is bound yet, so the decorator has to wait for the binding in the next line.
    Root->Decorate<Decorator<'?'>, IGreeter>();
    Root->Bind<Greeter, IGreeter, ICounter>("hi");
    Root->Decorate<Decorator<'!'>, IGreeter>();
    Container child{nullptr, Root.get()};

    EXPECT_EQ(child.Resolve<IGreeter>().Greet(), "hi?!");
    EXPECT_THAT(child.ResolveAll<IGreeter>(), ElementsAre(&Root->Resolve<IGreeter>()));
    // ICounter was not decorated and still leads to the plain Greeter.
    EXPECT_EQ(&child.Resolve<ICounter>(), &Root->Resolve<Greeter>());
}

struct Egg;

// Hen and Egg need each other, which no order of creation can satisfy.
struct Hen
{
    explicit Hen(Egg&) {}
};

struct Egg
{
    explicit Egg(Hen&) {}
};

struct Farm
{
    Farm(Journal&, Hen&) {}
};

TEST_F(ContainerTest, NamesTheWholeChainAndStaysUsableAfterAFailure)
{
    const auto createFarm = [this] { Root->Create<Farm>(); };
    Root->Bind<Hen>();
    EXPECT_THAT(createFarm, ThrowsMessage<ContainerError>(StrEq("Egg is not bound: Farm -> Hen -> Egg")));

    Root->Bind<Egg>().Transient();
    // Shows that the failed attempt above left no trace of Hen being under construction, or the
    // chain would differ. A transient binding does not hide the circle either.
    EXPECT_THAT(createFarm, ThrowsMessage<ContainerError>(StrEq("Hen depends on itself: Farm -> Hen -> Egg -> Hen")));

    Root->BindFactory<Settings>([](Container&) { return nullptr; });
    EXPECT_THAT([&] { Root->Resolve<Settings>(); },
                ThrowsMessage<ContainerError>(StrEq("Settings is bound, but none was found")));
}

TEST_F(ContainerTest, RunsTheLifecycleInOrder)
{
    struct Dependent : Service<1>
    {
        // Needs Service<3>, so that one is created first although it is bound later.
        // Initialization still keeps to the order of binding.
        Dependent(Journal& journal, Service<3>&) : Service{journal} {}
    };
    struct Eager
    {
        explicit Eager(Journal& journal) { journal.emplace_back("eager"); }
    };
    struct Unneeded : IDisposable
    {
        // Being disposable is no reason to be created, so Initialize must leave this type alone.
        Unneeded() { ADD_FAILURE(); }
        void Dispose() override {}
    };
    Root->Bind<Dependent>();
    Root->Bind<Service<2>>().InitializationOrder(-999);
    Root->Bind<Service<3>>();
    Root->Bind<Unneeded>();
    // Bound last, yet created before all the others.
    Root->Bind<Eager>().Eager();

    Root->Initialize();
    EXPECT_THAT(TakeEntries(),
                ElementsAre("eager", "create3", "create1", "create2", "initialize2", "initialize1", "initialize3"));
    // No more bindings are taken once the container is initialized.
    EXPECT_THROW(Root->Bind<Settings>(), ContainerError);

    RunFrames();
    // Ticks follow the order of binding: the -999 that put Service<2> first in initialization has
    // no effect here.
    EXPECT_THAT(TakeEntries(), ElementsAre("tick1", "tick2", "tick3", "late1", "late2", "late3"));

    Root->Dispose();
    RunFrames();
    // After Dispose, objects that exist can still be resolved until the container itself goes, but
    // new ones are not made. The frames run in between add no ticks.
    EXPECT_NO_THROW(Root->Resolve<Service<2>>());
    EXPECT_THROW(Root->Resolve<Unneeded>(), ContainerError);
    Root.reset();
    EXPECT_THAT(TakeEntries(), ElementsAre("dispose2", "dispose1", "dispose3", "free2", "free1", "free3"));
}

TEST_F(ContainerTest, LogsAFailingTickOrDisposalAndGoesOn)
{
    // Throws in both steps while Service<1> works beside it. One bad object must not keep the
    // others from being ticked and disposed.
    struct Faulty : ITickable, IDisposable
    {
        void Tick() override { throw std::runtime_error{"bad tick"}; }
        void Dispose() override { throw std::runtime_error{"bad disposal"}; }
    };
    Root->Bind<Faulty>();
    Root->Bind<Service<1>>().Eager();
    Root->Initialize();
    TakeEntries();

    RunFrames();
    Root.reset();

    EXPECT_THAT(Entries, ElementsAre("tick1", "late1", "dispose1", "free1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad tick"), HasSubstr("bad disposal")));
}

TEST_F(ContainerTest, RunsTheStepsOfASharedInstanceButNotOfABorrowedOne)
{
    // The container does not own this one, so none of its steps may appear. Its own "free1" is
    // written when the test function ends, after the check.
    Service<1> borrowed{Entries};
    Root->BindInstance<Service<1>>(borrowed);
    Root->BindInstance<Service<2>>(std::make_shared<Service<2>>(Entries));
    Root->Bind<Service<3>>();
    TakeEntries();

    Root->Initialize();
    Root.reset();

    EXPECT_THAT(Entries,
                ElementsAre("create3", "initialize2", "initialize3", "dispose3", "dispose2", "free3", "free2"));
}

TEST_F(ContainerTest, GivesATransientToWhoeverSharesItAndElseToTheContainerAsked)
{
    Root->Bind<Service<1>>().Transient();
    Root->Initialize();
    RunFrames();
    EXPECT_THAT(Entries, IsEmpty());

    // The returned pointer is the sole owner and is dropped at once, so the object is freed
    // without being disposed by a container.
    Root->ResolveShared<Service<1>>();
    EXPECT_THAT(TakeEntries(), ElementsAre("create1", "free1"));
    {
        Container child{nullptr, Root.get()};
        // The binding is in Root, but the child was asked, so the child owns both objects and
        // disposes them when its block ends.
        EXPECT_NE(&child.Resolve<Service<1>>(), &child.Resolve<Service<1>>());
    }
    EXPECT_THAT(Entries, ElementsAre("create1", "create1", "dispose1", "dispose1", "free1", "free1"));
}

TEST_F(ContainerTest, HidesASubContainersBindingsButRunsThemInItsOwnOrder)
{
    Root->Bind<Service<1>>();
    // Bound between the other two, the subcontainer takes second place in creation and
    // initialization, and the reverse in disposal.
    Root->AddSubContainer().Bind<Service<2>>();
    Root->Bind<Service<3>>();

    Root->Initialize();
    EXPECT_EQ(Root->TryResolve<Service<2>>(), nullptr);
    Root.reset();

    EXPECT_THAT(Entries, ElementsAre("create1", "create2", "create3", "initialize1", "initialize2", "initialize3",
                                     "dispose3", "dispose2", "dispose1", "free3", "free2", "free1"));
}

TEST_F(ContainerTest, CopiesABindingIntoDirectChildrenOnly)
{
    // The order is copied along with the binding: in the child, Service<1> is created first but
    // initialized after Service<2>.
    Root->Bind<Service<1>>().InitializationOrder(1).CopyIntoChildren();
    Container child{nullptr, Root.get()};
    child.Bind<Service<2>>();
    Container grandchild{nullptr, &child};

    child.Initialize();

    EXPECT_THAT(Entries, ElementsAre("create1", "create2", "initialize2", "initialize1"));
    EXPECT_NE(&child.Resolve<Service<1>>(), &Root->Resolve<Service<1>>());
    // The grandchild gets no copy of its own and finds the child's object.
    EXPECT_EQ(&grandchild.Resolve<Service<1>>(), &child.Resolve<Service<1>>());
}
}
}
