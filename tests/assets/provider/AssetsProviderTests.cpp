/*
 * Exercises the provider that loads assets on behalf of owners and finds them again by name and
 * type. Tests preload over frames or load in one blocking call, look assets up, and then release
 * an owner, destroy it or dispose of the services. The number of resident bytes is the main
 * evidence: it must return to zero when the last owner lets go and after a failed or cancelled
 * load. Failures show up as a false result and an exact log line rather than an exception, and
 * TakeErrors collects those lines, so each check covers what was logged since the one before.
 */
#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/catalogue/TextAsset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "support/AssetsTest.h"
#include "support/LogCapture.h"

namespace Vasker::Assets
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct Prices : DataAsset
{
    void DeclareFields(FieldList& fields) override { fields.Add("hint", Hint); }

    int Hint = 0;
};

// Registers the class before the tests run, so that a pack can name a Prices element.
const Registered<Prices> Registration;

std::string Line(const std::string& text)
{
    return "[AssetsManagementCategory] " + text;
}

class AssetsProviderTest : public AssetsTest
{
protected:
    bool Preload(IAssetsHolder& owner, std::vector<LoadRequest> requests)
    {
        return Finish(Provider().PreloadAssetsAsync(owner, std::move(requests)));
    }

    /// Loads a local template, which is done after a frame, and the remote sprite, which then stands at half.
    Task<bool> StartHalfAPreload(IAssetsHolder& owner, CancellationToken token = {})
    {
        ServeSlowly();
        // The sink lives on in the returned preload after this function has ended, so it shares
        // ownership of the number instead of pointing at a local.
        const auto fraction = std::make_shared<float>();
        const LoadRequest moon{"moon", AssetType::Sprite, [fraction](float value) { *fraction = value; }};
        Task<bool> preload = Provider().PreloadAssetsAsync(owner, {{"star", AssetType::SceneObject}, moon}, token);
        RunUntil([&] { return *fraction > 0; });
        // The template is in memory by now, so a test that ends the preload here can tell whether
        // finished parts are freed too.
        EXPECT_GT(ResidentBytes(), 0u);
        return preload;
    }

    Owner First;
    Owner Second;
    LogCapture DebugLines{LogLevel::Debug};
};

TEST_F(AssetsProviderTest, AssetsAreFreedWithTheirLastOwnerAndCanBeLoadedAgain)
{
    const LoadRequest episode{"Episodes/s1/s1_1.prefab", AssetType::SceneObject};
    EXPECT_TRUE(Preload(First, {episode, {"recipe", AssetType::TextAsset}}));
    EXPECT_TRUE(Preload(Second, {episode}));
    Finish(PreloadAssetsAsync(Provider(), First, {"star", AssetType::Sprite}));
    // This reference does not keep the template alive: it turns false once the last owner has
    // released it.
    const Ref<Template> loaded = Provider().GetAsset<Template>("s1_1");
    const std::size_t bytesOfAll = ResidentBytes();

    // The episode is also held by Second and stays, while the sprite and the text had no other
    // owner.
    Provider().ReleaseAll(First);
    EXPECT_TRUE(loaded && Provider().HasAsset<Template>("s1_1"));
    EXPECT_FALSE(Provider().HasAsset<Sprite>("star") || Provider().HasAsset<TextAsset>("recipe"));
    EXPECT_LT(ResidentBytes(), bytesOfAll);

    Provider().ReleaseAll(Second);
    EXPECT_EQ(ResidentBytes(), 0u);
    // The lookup runs only if the reference is already false, and it has to run for the error
    // expected next.
    EXPECT_FALSE(loaded || Provider().GetAsset("s1_1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(Line("Asset with name s1_1 not found. Need to preload assets first.")));

    EXPECT_TRUE(Preload(First, {episode}) && Preload(Second, {episode}));
    EXPECT_TRUE(Provider().GetAsset("s1_1"));
    Provider().ReleaseAll();
    EXPECT_EQ(ResidentBytes(), 0u);
    // Without the life cycle option, loading and releasing write no debug lines.
    EXPECT_THAT(DebugLines.Take(), IsEmpty());
}

TEST_F(AssetsProviderTest, ALabelNeedNotHaveEveryKindAndKindsMayShareAName)
{
    std::vector<LoadRequest> requests;
    // No audio clip carries this label. That request finds nothing, yet the preload succeeds and
    // logs no error.
    for (const AssetType type : {AssetType::AudioClip, AssetType::SceneObject, AssetType::Sprite, AssetType::DataAsset})
        requests.push_back(LoadRequest::CreateMultiple("Lobby", type, {}, MergeMode::Intersection));

    EXPECT_TRUE(Preload(First, requests));

    EXPECT_TRUE(Provider().GetAsset<Sprite>("star"));
    // A template and a sprite are both called "star"; each typed lookup finds its own, and the
    // untyped one gives the template here.
    EXPECT_TRUE(Provider().GetAsset("star").As<Template>());
    EXPECT_FALSE(Provider().HasAsset<AudioClip>("star"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // HasAsset answers silently, whereas GetAsset logs when the name exists only with other types.
    EXPECT_FALSE(Provider().GetAsset<AudioClip>("star"));
    EXPECT_THAT(TakeErrors(), ElementsAre(Line("Asset with name star is not of type AudioClip.")));
}

TEST_F(AssetsProviderTest, ASheetsSpritesGetItsKeyBeforeTheirNames)
{
    std::vector<float> fractions;
    const auto note = [&](float fraction) { fractions.push_back(fraction); };

    EXPECT_TRUE(Preload(First, {{"fruit", AssetType::SpriteSheet, note},
                                {{"Menu", "Lobby"}, AssetType::Sprite, note, MergeMode::Intersection},
                                {"star", AssetType::Sprite, note}}));

    EXPECT_EQ(Provider().GetAsset<Sprite>("fruitplum")->Name(), "plum");
    EXPECT_TRUE(Provider().HasAsset<Sprite>("fruitfig") && Provider().HasAsset<Sprite>("star"));
    EXPECT_FALSE(Provider().HasAsset<Sprite>("plum"));
    // Each request reports exactly once and with the full value, whether it stands for a sheet, a
    // pair of labels or a single key.
    EXPECT_THAT(fractions, ElementsAre(1, 1, 1));
}

TEST_F(AssetsProviderTest, ALoadThatGivesNothingIsLoggedAndHarmsNoOther)
{
    // "moon" is in the catalogue but its download is broken, so it passes the search for locations
    // and fails at the load. "x", "y" and "z" fail at the search.
    Serve({DamagedBundle()});
    const std::pair<std::vector<LoadRequest>, std::string> cases[] = {
        {{{"x", AssetType::Sprite}, {{"y", "z"}, AssetType::Sprite, {}, MergeMode::Union}},
         "No resource locations found x,y,z"},
        {{{"star", AssetType::AudioClip}}, "No resource locations found star"},
        {{{{"x", "fruit"}, AssetType::SpriteSheet, {}, MergeMode::Union}}, "No resource locations found x"},
        {{{"star", AssetType::Sprite}, {"moon", AssetType::Sprite}}, "Cant load assets with labels star,moon"},
        {{{"moon", AssetType::SpriteSheet}}, "Cant load assets of type Vasker::Engine::Sprite with labels moon"},
    };
    for (const auto& [requests, error] : cases)
    {
        EXPECT_FALSE(Preload(First, requests)) << error;
        EXPECT_THAT(TakeErrors(), ElementsAre(Line(error)));
        // In the case of "star" with "moon" the good sprite is dropped as well, since both are
        // requested as sprites and fail together.
        EXPECT_EQ(ResidentBytes(), 0u);
    }
    // An empty list is a failure too, but a silent one: the next TakeErrors sees only the line
    // about "moon".
    EXPECT_FALSE(Preload(First, {}));

    // Here the types differ, so the text asset survives the failed sprite and the preload as a
    // whole counts as a success.
    EXPECT_TRUE(Preload(First, {{"moon", AssetType::Sprite}, {"recipe", AssetType::TextAsset}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(Line("Cant load assets with labels moon")));
    EXPECT_TRUE(Provider().HasAsset<TextAsset>("recipe"));
    EXPECT_FALSE(Provider().HasAsset<Sprite>("moon"));
}

TEST_F(AssetsProviderTest, TheAssetsOfOnePreloadAppearTogether)
{
    Task<bool> preload = StartHalfAPreload(First);
    // The template has finished loading, but it stays hidden until the sprite of the same preload
    // has arrived.
    EXPECT_FALSE(Provider().HasAsset<Template>("star"));

    Server.Release();

    EXPECT_TRUE(Finish(std::move(preload)));
    EXPECT_TRUE(Provider().HasAsset<Template>("star") && Provider().HasAsset<Sprite>("moon"));
}

TEST_F(AssetsProviderTest, ACancelledOrAbandonedPreloadLetsGoOfWhatHadFinished)
{
    CancellationTokenSource source;
    Task<bool> preload = StartHalfAPreload(First, source.Token());

    source.Cancel();
    // No frame runs in between: Cancel itself ends the preload and frees the finished template.
    ASSERT_TRUE(preload.IsDone());
    EXPECT_EQ(ResidentBytes(), 0u);
    EXPECT_FALSE(std::move(preload).Result());
    // Starting with a token that is already cancelled gives false and the same log line, which is
    // why two are expected.
    EXPECT_FALSE(Finish(Provider().PreloadAssetsAsync(First, {{"star", AssetType::Sprite}}, source.Token())));
    const std::string cancelled = Line("PreloadAssetsAsync was canceled for Owner");
    EXPECT_THAT(DebugLines.Take(), ElementsAre(cancelled, cancelled));

    // Destroying the unfinished task frees the template at once. The connection to the server may
    // take some frames to close, so that is waited for.
    static_cast<void>(StartHalfAPreload(First));
    EXPECT_EQ(ResidentBytes(), 0u);
    RunUntil([&] { return Server.OpenConnections() == 0; });
}

TEST_F(AssetsProviderTest, AProgressSinkMayCancelItsOwnPreload)
{
    CancellationTokenSource source;
    // The token is cancelled from within the preload's own progress callback, so the preload has
    // to cope with being ended while it is reporting.
    const LoadRequest star{"star", AssetType::Sprite, [&](float) { source.Cancel(); }};

    EXPECT_FALSE(Finish(Provider().PreloadAssetsAsync(First, {star, {"recipe", AssetType::Object}}, source.Token())));

    EXPECT_EQ(ResidentBytes(), 0u);
}

TEST_F(AssetsProviderTest, ADestroyedOwnerKeepsNothingAndItsSuccessorAtThatAddressGetsNothing)
{
    std::optional<IAssetsHolder> owner{std::in_place};
    EXPECT_TRUE(Preload(*owner, {{"fig", AssetType::Sprite}}));
    // Destroys the holder and builds a new one in the same storage. If owners were told apart by
    // address alone, the new one would inherit the sprite.
    owner.emplace();
    EXPECT_EQ(ResidentBytes(), 0u);

    Task<bool> preload = StartHalfAPreload(*owner);
    // The preload was started for the previous holder. When the download completes, it must not
    // deliver to the new one, though the address is equal.
    owner.emplace();
    Server.Release();

    EXPECT_FALSE(Finish(std::move(preload)));
    EXPECT_EQ(ResidentBytes(), 0u);
}

TEST_F(AssetsProviderTest, DisposalCancelsWhatRunsAndReleasesEverybody)
{
    EXPECT_TRUE(Preload(First, {{"fig", AssetType::Sprite}}));
    Task<bool> preload = StartHalfAPreload(Second);

    // First owns a loaded sprite and Second a preload at its halfway point; disposal has to clear
    // both.
    Services->Dispose();
    EXPECT_EQ(ResidentBytes(), 0u);
    // The task is kept by the test and outlives the services, so it must have its result by now.
    Services.reset();

    ASSERT_TRUE(preload.IsDone());
    EXPECT_FALSE(std::move(preload).Result());
}

TEST_F(AssetsProviderTest, ABlockingLoadPrefersItsKindAndTakesAnyOther)
{
    EXPECT_TRUE(Provider().LoadAsset(First, {"star", AssetType::SceneObject}));
    EXPECT_TRUE(Provider().HasAsset<Template>("star"));
    EXPECT_TRUE(Provider().LoadAsset(First, {"star", AssetType::Sprite}));
    EXPECT_TRUE(Provider().HasAsset<Sprite>("star"));
    // There is no sprite called "recipe", so the blocking load falls back to the text asset of
    // that name.
    EXPECT_TRUE(Provider().LoadAsset(First, {"recipe", AssetType::Sprite}));
    EXPECT_TRUE(Provider().HasAsset<TextAsset>("recipe"));

    float fraction = 0;
    // A sheet also counts as a single asset here, although it brings several sprites, and its
    // progress ends at 1.
    EXPECT_TRUE(Provider().LoadAsset(First, {"fruit", AssetType::SpriteSheet, [&](float value) { fraction = value; }}));
    EXPECT_TRUE(Provider().HasAsset<Sprite>("fruitfig"));
    EXPECT_EQ(fraction, 1);

    Provider().ReleaseAll(First);
    EXPECT_EQ(ResidentBytes(), 0u);
}

TEST_F(AssetsProviderTest, ABlockingLoadThatGivesNothingIsLogged)
{
    Serve({.Code = 500});
    const std::string notSingle = "Can load only single asset. Use PreloadAssetsAsync instead.";
    const std::pair<LoadRequest, std::string> cases[] = {
        {{{"star", "fig"}, AssetType::Sprite, {}, MergeMode::None}, notSingle},
        {{"star", AssetType::Sprite, {}, MergeMode::Intersection}, notSingle},
        {{"x", AssetType::Sprite}, "No resource locations found x"},
        {{"recipe", AssetType::SpriteSheet}, "No resource locations found recipe"},
        {{"moon", AssetType::Sprite}, "Cant load assets with labels moon"},
        {{"moon", AssetType::SpriteSheet}, "Cant load assets of type SpriteSheet with labels moon"},
    };
    for (const auto& [request, error] : cases)
    {
        EXPECT_FALSE(Provider().LoadAsset(First, request)) << error;
        EXPECT_THAT(TakeErrors(), ElementsAre(Line(error)));
    }
}

TEST_F(AssetsProviderTest, GivesATemplatesComponentAndADataAssetByClass)
{
    // The file has to be written before the pack is built, and the fixture started again, for the
    // catalogue to know it. The attribute reaches Hint through DeclareFields.
    Write("lobby/Shop.xml", R"(<Prices hint="30"/>)");
    RunPack();
    Start();
    Preload(First, {{"Lobby", AssetType::SceneObject}, {"Lobby", AssetType::DataAsset}});

    EXPECT_TRUE(GetPrefab<Image>(Provider(), "star"));
    EXPECT_EQ(GetDataAsset<Prices>(Provider(), "Shop")->Hint, 30);
    // "Shop" exists only as a data asset, so asking for a prefab gives nothing and logs the
    // mismatch.
    EXPECT_FALSE(GetPrefab<Image>(Provider(), "Shop"));
    EXPECT_THAT(TakeErrors(), ElementsAre(Line("Asset with name Shop is not of type Template.")));
}

TEST_F(AssetsProviderTest, LogsTheLifeCycleWhenAskedTo)
{
    Start({.IsLogAssetLifeCycle = true});

    Preload(First, {{"fig", AssetType::Sprite}});
    Provider().ReleaseAll(First);
    // Second never held anything, so its release writes no line and only three are expected.
    Provider().ReleaseAll(Second);

    const std::string owner = "(Vasker::Assets::AssetsTest::Owner).";
    EXPECT_THAT(DebugLines.Take(), ElementsAre(Line("[Add] fig to " + owner), Line("[Add Asset] fig."),
                                               Line("[Release] All assets from " + owner)));
}

TEST(LoadRequestTest, IsComparedByItsJoinedKeysTypeAndMergeMode)
{
    const auto request = LoadRequest::CreateMultiple({"a", "b"}, AssetType::Sprite, {}, MergeMode::Union);

    // The keys are joined with a comma and a space before comparing, so "a" and "b" equal the one
    // key "a, b". The progress sink plays no part: it is empty on one side and set on the other.
    EXPECT_EQ(request, LoadRequest("a, b", AssetType::Sprite, [](float) {}, MergeMode::Union));
    EXPECT_NE(request, LoadRequest("a", AssetType::Sprite, {}, MergeMode::Union));
    EXPECT_NE(request, LoadRequest("a, b", AssetType::Object, {}, MergeMode::Union));
    EXPECT_NE(request, LoadRequest("a, b", AssetType::Sprite));
    // A request without keys is refused as soon as it is constructed.
    EXPECT_THROW(LoadRequest(std::vector<std::string>{}, AssetType::Sprite, {}, MergeMode::Union),
                 std::invalid_argument);
}
}
}
