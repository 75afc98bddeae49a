/*
 * Packs a small set of content files, starts the engine on them and asks its catalogue for assets
 * by address, label and path. A load gives back a handle to an operation, which normally completes
 * in a later frame; the tests look at the handle before and after that frame. Many of them then
 * drop handles and compare ResidentBytes, since an asset stays in memory for as long as a handle,
 * a scene or another asset holds it.
 */
#include "engine/async/FrameLoop.h"
#include "engine/async/Timers.h"
#include "engine/audio/AudioClip.h"
#include "engine/catalogue/CatalogueReading.h"
#include "engine/catalogue/TextAsset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLeads.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/Font.h"
#include "support/ContentTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// A data asset whose box points at the root of a template, by which the tests see one asset hold
// another.
struct Gifts : DataAsset
{
    void DeclareFields(FieldList& fields) override { fields.Add("count", Count).Add("box", Box); }

    int Count = 0;
    Ref<Node> Box;
};

// Registered before the tests run, so that the element Gifts in a data file can be made into this
// type.
const Registered<Gifts> Registration;

/// A template whose root is named "Voiced" asks for a sound and a sprite once it is made, and for what is not there.
struct VoicedLeads final : ITemplateLeads
{
    std::vector<Lead> Of(std::string_view /*address*/, Node& root) const override
    {
        // The other templates must lead to nothing, or their loads would bring pop and fig along
        // and upset the byte counts.
        if (root.Name() != "Voiced")
            return {};
        return {{AssetKind::AudioClip, "pop"}, {AssetKind::Sprite, "fig"}, {AssetKind::AudioClip, "absent"}};
    }
};

const Implementations<ITemplateLeads>::Registered<VoicedLeads> LeadsRegistration{"Voiced"};

class CatalogueTest : public ContentTest
{
protected:
    CatalogueTest()
    {
        // star is both a sprite and a template, so that one address finds two assets, and fruit is
        // one sheet with two sprites. What lies under resources is reached by its path and not by
        // an address.
        Write("lobby/star.svg", Square());
        Write("lobby/star.xml", R"(<Node name="Star" position="3 4"><Image sprite="star"/></Node>)");
        Write("game/fruit.svg", R"(<svg><circle data-sprite="plum" r="9"/><circle data-sprite="fig" r="7"/></svg>)");
        Write("episodes/s1/s1_1.xml",
              R"(<Node><Image sprite="plum"/><Node name="Nested" template="lobby/star"/></Node>)");
        Write("data/Presents.xml", R"(<Gifts count="3" box="@star"/>)");
        Write("scenes/First.xml",
              R"(<Scene><Node name="Title"><Image sprite="star"/><Label text="Hi"/></Node></Scene>)");
        Write("scenes/Second.xml", R"(<Scene><Node name="Empty"/></Scene>)");
        Write("resources/Sheets/Items.json", R"({"rows": 1})");
        Write("resources/Prefabs/Loader.xml", R"(<Node name="Loader"><Image sprite="fig"/></Node>)");
        PackAndRestart();
    }

    std::vector<std::string> KeysOf(const AssetSelection& selection, std::optional<AssetKind> kind = {}) const
    {
        std::vector<std::string> keys;
        // Locating is done at once, so its result can be read without running a frame.
        for (const AssetLocation& location : Assets().Locate(selection, kind).Result())
            keys.push_back(location.PrimaryKey);
        return keys;
    }
};

template <class T>
std::vector<std::string> NamesOf(const std::vector<Ref<T>>& assets)
{
    std::vector<std::string> names;
    for (const Ref<T>& asset : assets)
        names.push_back(asset->Name());
    return names;
}

Task<> Await(OperationHandle operation)
{
    co_await operation;
}

Task<> SwapAndNoteTheFrame(Catalogue& assets, std::string scene, std::int64_t& frame)
{
    co_await assets.LoadScene(std::move(scene));
    frame = FrameLoop::Current().FrameCount();
}

TEST_F(CatalogueTest, LocatesByAddressAndLabelWithKindsAndMergeModes)
{
    struct Case
    {
        AssetSelection Selection;
        std::optional<AssetKind> Kind;
        std::vector<std::string> Keys;
    };
    // None takes the first key alone. The union lists star once, though both labels have it. An
    // intersection with an unknown label is empty, and so is a union of no keys.
    const Case cases[] = {
        {"star", {}, {"star", "star"}},
        {"star", AssetKind::Template, {"star"}},
        {"Episodes/s1/s1_1.prefab", {}, {"Episodes/s1/s1_1.prefab"}},
        {"s1_1", {}, {}},
        {"Sheets/Items", {}, {}},
        {"fruit", {}, {"fruit", "fruit"}},
        {{{"Game", "Lobby"}, MergeMode::None}, {}, {"plum", "fig"}},
        {{{"Lobby", "Menu"}, MergeMode::Union}, AssetKind::Sprite, {"star", "plum", "fig"}},
        {{{"Menu", "Game"}, MergeMode::Intersection}, {}, {"plum", "fig"}},
        {{{"Menu", "Unknown"}, MergeMode::Intersection}, {}, {}},
        {{{}, MergeMode::Union}, {}, {}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(KeysOf(each.Selection, each.Kind), ElementsAreArray(each.Keys)) << "case " << &each - cases;
}

TEST_F(CatalogueTest, TakesWhatWasReadAheadOfItOnlyForItsOwnFolder)
{
    Content.Reading = std::make_shared<CatalogueReading>(Content.ContentFolder);
    Restart();
    EXPECT_THAT(KeysOf({"star"}, AssetKind::Template), ElementsAre("star"));

    // A reading of another folder must not pass for this one's content, so the start is refused.
    // Without it the engine starts again.
    Content.Reading = std::make_shared<CatalogueReading>(Folder.Path() / "elsewhere");
    EXPECT_THROW(Restart(), std::invalid_argument);
    Content.Reading = nullptr;
    Restart();
}

TEST_F(CatalogueTest, ALoadCompletesInTheNextFrameWithItsTemplateExpanded)
{
    const Operation<Ref<Template>> episode = Assets().Load<Template>("Episodes/s1/s1_1.prefab");
    int completions = 0;
    episode.OnCompleted([&] { ++completions; }).AddTo(Scope);
    EXPECT_FALSE(episode.IsDone());
    EXPECT_EQ(episode.Download().Fraction(), 0);
    EXPECT_THROW(episode.Result(), std::logic_error);

    RunFrames();

    ASSERT_EQ(episode.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(episode.Download().Fraction(), 1);
    EXPECT_EQ(episode.Result()->Name(), "s1_1");
    // This position is written in lobby/star.xml alone, so the nested template has been filled in.
    EXPECT_EQ(episode.Result()->Root().Find("Nested")->LocalPosition(), (Vector3{3, 4, 0}));
    // A listener added after the end is still called, by the next frame, which takes the count
    // from 1 to 2.
    episode.OnCompleted([&] { ++completions; }).AddTo(Scope);
    RunFrames();
    EXPECT_EQ(completions, 2);
}

TEST_F(CatalogueTest, LoadsListsSheetsDataAndSound)
{
    Write("sounds/pop.sfx", "synth 0.1 sine 440\n");
    PackAndRestart();
    std::vector<Ref<Sprite>> reported;
    const auto sprites = Assets().LoadAll<Sprite>("Menu", [&](Ref<Sprite> sprite) { reported.push_back(sprite); });
    const auto mixed = Assets().LoadAll<Asset>(Assets().Locate("Lobby").Result());
    // An empty list succeeds with no assets, unlike a key that finds nothing, which fails.
    const auto none = Assets().LoadAll<Asset>(std::vector<AssetLocation>{});
    const auto sheet = Assets().LoadSheet(Assets().Locate("fruit").Result().front());
    const auto gifts = Assets().Load<Gifts>("Presents");
    const auto sound = Assets().Load<AudioClip>("pop");

    RunFrames();

    EXPECT_THAT(NamesOf(sprites.Result()), ElementsAre("plum", "fig", "star"));
    EXPECT_EQ(reported, sprites.Result());
    EXPECT_TRUE(mixed.Result().at(0).As<Sprite>() && mixed.Result().at(1).As<Template>());
    EXPECT_TRUE(none.Result().empty());
    EXPECT_THAT(NamesOf(sheet.Result()), ElementsAre("plum", "fig"));
    EXPECT_EQ(gifts.Result()->Name(), "Presents");
    EXPECT_EQ(gifts.Result()->Count, 3);
    // One template in memory serves both: the box is the root of the very template that the label
    // brought.
    EXPECT_EQ(gifts.Result()->Box.Get(), &mixed.Result().at(1).As<Template>()->Root());
    EXPECT_NEAR(sound.Result()->Sound()->Length().count(), 0.1, 0.03);
}

TEST_F(CatalogueTest, ATemplateLoadsWhatItLeadsToAlongWithItselfAndHoldsItWhileItLives)
{
    Write("sounds/pop.sfx", "synth 0.1 sine 440\n");
    Write("episodes/s1/s1_2.xml", R"(<Node name="Voiced"><Image sprite="plum"/></Node>)");
    PackAndRestart();
    Operation<Ref<Template>> voiced = LoadNow<Template>("Episodes/s1/s1_2.prefab");
    // Counts pop and fig already, as they came along with the template. The lead to "absent" has
    // not made the load fail.
    const std::size_t voicedBytes = Assets().ResidentBytes();
    Operation<Ref<AudioClip>> sound = LoadNow<AudioClip>("pop");
    Operation<Ref<Sprite>> icon = LoadNow<Sprite>("fig");
    EXPECT_TRUE(sound.Result() && icon.Result());
    EXPECT_EQ(Assets().ResidentBytes(), voicedBytes) << "asked for again, they are not made anew";

    sound = {};
    icon = {};
    // The template holds both by itself, so giving back their own handles frees nothing.
    EXPECT_EQ(Assets().ResidentBytes(), voicedBytes);
    voiced = {};
    EXPECT_EQ(Assets().ResidentBytes(), 0u);
}

TEST_F(CatalogueTest, AssetsAndTheirPagesGoWithTheLastHolder)
{
    Operation<Ref<Gifts>> gifts = LoadNow<Gifts>("Presents");
    const Operation<Ref<Sprite>> direct = LoadNow<Sprite>("star");
    // A copy shares the operation, so releasing it makes direct invalid too.
    const OperationHandle copy = direct;
    const Ref<Node> box = gifts.Result()->Box;
    const Ref<Sprite> star = direct.Result();
    // Neither a Ref nor this weak pointer keeps its target alive, so both can show when it goes.
    const std::weak_ptr<Texture> page = star->Atlas();
    EXPECT_GT(Assets().ResidentBytes(), page.lock()->ByteSize());

    copy.Release();
    EXPECT_FALSE(direct.IsValid());
    EXPECT_THROW(direct.Result(), std::logic_error);
    EXPECT_TRUE(star) << "the data asset holds the template, which holds the sprite";

    // The whole chain goes together: the data asset, the template in its box, that template's
    // sprite and the sprite's page.
    gifts = {};
    EXPECT_FALSE(box);
    EXPECT_FALSE(star);
    EXPECT_TRUE(page.expired());
    EXPECT_EQ(Assets().ResidentBytes(), 0u);
    EXPECT_TRUE(LoadNow<Sprite>("star").Result());
}

TEST_F(CatalogueTest, KeysThatFindNothingFailTheOperation)
{
    // star exists but not as a sound, and starfish not at all. The calls themselves don't throw;
    // the error waits in the handle.
    const OperationHandle operations[] = {Assets().Load<AudioClip>("star"), Assets().LoadAll<AudioClip>("star"),
                                          Assets().DownloadSize("starfish"), Assets().DownloadDependencies("starfish")};
    Task<> waiting = Await(operations[0]);

    RunFrames();

    for (const OperationHandle& operation : operations)
        EXPECT_THAT(MessageOf(operation.Exception()), HasSubstr("\"star"));
    EXPECT_THROW(std::move(waiting).Result(), CatalogueError);
}

TEST_F(CatalogueTest, AReleaseCallsOffItsOwnOperationAlone)
{
    const auto released = Assets().Load<Template>("star");
    const auto kept = Assets().Load<Template>("star");
    // Its handle is dropped at once, which calls the load off. What it had begun must not stay in
    // memory.
    std::ignore = Assets().LoadAll<Asset>("Game");
    released.OnCompleted([] { ADD_FAILURE(); }).AddTo(Scope);
    Task<> waiting = Await(released);

    // The listener isn't called, while the waiting task is told by an OperationCanceled.
    released.Release();
    RunFrames();

    EXPECT_THROW(std::move(waiting).Result(), OperationCanceled);
    EXPECT_TRUE(kept.Result());
    kept.Release();
    EXPECT_EQ(Assets().ResidentBytes(), 0u);
}

TEST_F(CatalogueTest, ACallbackMayDropHandlesThrowAndStartMore)
{
    auto first = Assets().Load<Sprite>("star");
    auto second = Assets().Load<Sprite>("fig");
    Operation<Ref<Sprite>> third;
    first
        .OnCompleted([&] {
            // Drops the very operation that is calling, and second as well, which is due in the
            // same frame and must then not report.
            first = second = {};
            third = LoadNow<Sprite>("plum");
            throw std::runtime_error{"Listener"};
        })
        .AddTo(Scope);
    second.OnCompleted([] { ADD_FAILURE(); }).AddTo(Scope);

    RunFrames(2);

    EXPECT_TRUE(third.Result());
    EXPECT_THAT(TakeErrors(), ElementsAre("Listener"));
}

TEST_F(CatalogueTest, ABlockingWaitCompletesNoOtherOperation)
{
    const auto earlier = Assets().Load<Sprite>("star");

    // The template needs the sprite that earlier is loading, yet earlier may complete only in a
    // frame.
    EXPECT_TRUE(LoadNow<Template>("star").Result());

    EXPECT_FALSE(earlier.IsDone());
    RunFrames();
    EXPECT_TRUE(earlier.IsDone());
}

TEST_F(CatalogueTest, AnInstanceLastsAsLongAsItsHandleAndNeedsItsParent)
{
    const Ref<Node> parent = Build(R"(<Node position="10 10"/>)");
    const Ref<Node> doomed = Build("<Node/>");
    const Operation<Ref<Node>> placed = Assets().Instantiate("star", parent);
    const Operation<Ref<Node>> orphan = Assets().Instantiate("star", doomed);
    // The parent goes between the asking and the next frame, so there is nothing left to put the
    // instance under.
    doomed->DestroyImmediate();

    RunFrames();

    const Ref<Node> instance = placed.Result();
    EXPECT_EQ(instance->Position(), (Vector3{13, 14, 0}));
    EXPECT_EQ(orphan.Status(), OperationStatus::Failed);
    placed.Release();
    RunFrames();
    EXPECT_FALSE(instance);
    EXPECT_EQ(Assets().ResidentBytes(), 0u);
}

TEST_F(CatalogueTest, ASceneHoldsItsAssetsEvenWhenItsAskerGoesWithTheOldOne)
{
    Assets().OpenScene("Second");
    const std::size_t bare = Assets().ResidentBytes();

    // The task belongs to a node of the old scene and is ended with it by the swap, so the new
    // scene must hold its assets itself.
    Assets().LoadScene("First").AddTo(ActiveScene().Roots()[0]->Lifetime());
    RunFrames();
    EXPECT_EQ(ActiveScene().Name(), "First");
    EXPECT_GT(Assets().ResidentBytes(), bare + 40 * 40 * 4);

    Assets().LoadScene("Second").AddTo(Scope);
    RunFrames();
    EXPECT_EQ(ActiveScene().Name(), "Second");
    EXPECT_EQ(Assets().ResidentBytes(), bare);
    EXPECT_THROW(Assets().OpenScene("Third"), CatalogueError);
}

TEST_F(CatalogueTest, ASceneWhoseTemplateWasAskedForAheadOpensInTheFrameThatItComes)
{
    Assets().OpenScene("Second");
    {
        // Still loading when it is handed over, and let go at the end of this block, after which
        // the scene alone holds the assets.
        const Operation<Ref<SceneTemplate>> prepared = Assets().Load<SceneTemplate>("First");
        Assets().LoadScene(prepared).AddTo(Scope);
        RunFrames();
        EXPECT_EQ(ActiveScene().Name(), "First");
    }
    // The scene holds its assets.
    RunFrames();
    EXPECT_GT(Assets().ResidentBytes(), 40 * 40 * 4);
}

TEST_F(CatalogueTest, WhatIsInMemoryLoadsAndIsSwappedInInTheFrameThatAsksForIt)
{
    Assets().OpenScene("Second");
    const Operation<Ref<SceneTemplate>> held = LoadNow<SceneTemplate>("First");

    // The template of "Second" goes with its scene, and is unpacked anew.
    for (const auto& [name, framesLater] : {std::pair{"First", 0}, {"Second", 1}})
    {
        std::int64_t askedIn = 0;
        std::int64_t swappedIn = 0;
        // Asks from within a frame, so that the two frame numbers can be compared: First, which is
        // held, comes in the same frame, and Second one frame later.
        const Subscription asking = After(0s, [&, scene = std::string{name}] {
            askedIn = FrameLoop::Current().FrameCount();
            SwapAndNoteTheFrame(Assets(), scene, swappedIn).AddTo(Scope);
        });
        RunFrames(3);

        EXPECT_EQ(ActiveScene().Name(), name);
        EXPECT_EQ(swappedIn - askedIn, framesLater) << name;
    }
}

TEST_F(CatalogueTest, BuiltInResourcesComeAtOnceByPathAndStay)
{
    const Ref<Template> loader = Assets().Resource<Template>("Prefabs/Loader");
    RunFrames();

    EXPECT_EQ(loader->Root().Name(), "Loader");
    // The test has no handle to it, and a Ref keeps nothing alive, so the engine itself holds on
    // to what it gave out.
    EXPECT_EQ(Assets().Resource<Template>("Prefabs/Loader"), loader);
    EXPECT_EQ(Assets().Resource<TextAsset>("Sheets/Items")->Text(), R"({"rows": 1})");
    EXPECT_TRUE(Assets().Resource<Font>(Font::DefaultName));
    // A path with the wrong kind, or an address in place of a path, gives an empty Ref and no
    // exception.
    EXPECT_FALSE(Assets().Resource<TextAsset>("Prefabs/Loader"));
    EXPECT_FALSE(Assets().Resource<Template>("star"));
}

TEST_F(CatalogueTest, HandlesMayOutliveTheEngineWhichWithoutContentHasNothing)
{
    const auto loaded = LoadNow<Template>("star");
    const Ref<Template> star = loaded.Result();
    const auto running = Assets().LoadAll<Asset>("Game");

    Content = {};
    // The engine that the handles came from is gone after this. They must turn invalid, and at the
    // end of the test their destructors run without it.
    Restart();

    EXPECT_FALSE(loaded.IsValid() || running.IsValid() || star);
    EXPECT_TRUE(KeysOf("star").empty());
    EXPECT_FALSE(Assets().Resource<Font>(Font::DefaultName));
}
}
}
