/*
 * Follows a tap on a button through the message broker, the button's own click stream and the
 * hooks of a subclass. Listeners write to Heard, in the order in which they are called, and Tap
 * returns and clears that record. Messages go to the broker of the container the button belongs
 * to, which is the project's unless a scene with its own bindings is open. Other tests dress a
 * button before it wakes and read a family of sprites from markup.
 */
#include "core/messages/MessageBroker.h"
#include "core/messages/MessageInstaller.h"
#include "core/messages/MessagePlacement.h"
#include "core/views/ButtonSpritesFamily.h"
#include "core/views/TextButtonView.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "support/CanvasTest.h"

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Records its hooks, to show when each of them runs.
class ButtonRing final : public ActionButton
{
public:
    // Shared, so that a test can still read the steps after the button is destroyed.
    std::shared_ptr<std::vector<std::string>> Steps = std::make_shared<std::vector<std::string>>();

private:
    void OnAwakeHook() override { Steps->push_back("awake"); }
    void Execute() override { Steps->push_back("execute"); }
    void OnDestroyHook() override { Steps->push_back("destroy"); }
};

const Registered<ButtonRing> Registration{"ButtonRing"};

class ButtonViewTest : public CanvasTest
{
protected:
    // Project and Heard are members with initializers, so both are ready when this body
    // subscribes.
    ButtonViewTest() { Listen(Project, ""); }

    void Listen(Container& container, std::string prefix)
    {
        // Subscribes to the message's interface, and the prefix tells the brokers apart when a
        // test listens on more than one.
        container.Resolve<IMessageBrokerService>()
            .Receive<IMessageActionButton>()
            .Subscribe(
                [this, prefix](const auto& message) { Heard.push_back(prefix + std::string{message.Placement()}); })
            .AddTo(Scope);
    }

    /// It has not woken yet.
    Ref<TextButtonView> BuildHiddenTextButton()
    {
        // The node is inactive, so the view must be searched for with Inactive::Include. The face
        // and caption are separate children, which the button and the view find by path.
        const auto view = BuildCanvas(R"(
            <Node size="400 160" active="false">
              <Button face="Face"/><CanvasGroup/><ButtonInteractableBehaviorFade canvasGroup="."/>
              <TextButtonView textContent="Face/Caption"><enabledSettings TextColor="#ff0000" Text="Go"/></TextButtonView>
              <Node name="Face" inset="0"><Image/><Node name="Caption"><Label text="Next"/></Node></Node>
            </Node>)")
                              ->GetComponentInChildren<TextButtonView>(Inactive::Include);
        // Tied to the view's own scope, so this subscription ends with the view and not with the
        // test.
        view->OnClickExecute().Subscribe([this] { Heard.push_back("click"); }).AddTo(view->Disposable());
        return view;
    }

    Ref<Sprite> AddSprite(std::string name)
    {
        const auto texture = std::make_shared<Texture>(Vector2Int{1}, PixelFormat::Rgba);
        return AddAsset(std::make_unique<Sprite>(std::move(name), texture, SpriteLayout{.Size = {1, 1}}));
    }

    std::vector<std::string> Tap()
    {
        Finger.Tap(ScreenCentre);
        return std::exchange(Heard, {});
    }

    // The broker is bound both in the project and in scenes named "Own", so such a scene gets a
    // broker apart from the project's.
    Container& Project = Compose(TheEngine->Scenes(), {.Project = MessageInstaller::InstallBindings,
                                                       .Scenes = {{"Own", MessageInstaller::InstallBindings}}});
    std::vector<std::string> Heard;
};

TEST_F(ButtonViewTest, TextButtonAnnouncesEachClickOnceBeforeItsOwnStream)
{
    const Ref<TextButtonView> view = BuildHiddenTextButton();
    view->SetActive(true);
    // The broker's listeners hear of the click before the view's own stream does.
    EXPECT_THAT(Tap(), ElementsAre("TextButtonView", "click"));

    view->SetButtonActive(false);
    EXPECT_THAT(Tap(), IsEmpty());
    view->SetButtonActive(true);
    EXPECT_THAT(Tap(), ElementsAre("TextButtonView", "click"));
}

TEST_F(ButtonViewTest, TextButtonCanBeDressedAndLockedBeforeItIsShown)
{
    const Ref<TextButtonView> button = BuildHiddenTextButton();
    const Ref<CanvasGroup> group = button->HostObject().GetComponent<CanvasGroup>();
    const Ref<Sprite> gray = AddSprite("gray");
    ITextButtonView& view = button->View();

    // All of this happens while the node is inactive. Waking must not undo it, for instance by
    // putting the "Go" of enabledSettings over the text.
    view.SetText("Buy {0}", true, std::vector<std::string>{"coin"});
    view.SetTextColor({1, 0, 0});
    view.SetButtonSprite(gray);
    view.SetInteractable(false);
    view.SetActive(true);

    // The text arrives as it was passed, with {0} still in it.
    EXPECT_EQ(button->Text()->Text(), "Buy {0}");
    EXPECT_EQ(view.CurrentColor(), (Color{1, 0, 0}));
    EXPECT_EQ(button->HostObject().Find("Face")->GetComponent<Image>()->CurrentSprite(), gray);
    EXPECT_EQ(view.Sprite(), gray);
    // A locked button is faded to half through its canvas group; unlocking brings back full
    // opacity.
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_THAT(Tap(), IsEmpty());

    view.SetInteractable(true);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_THAT(Tap(), ElementsAre("TextButtonView", "click"));
}

TEST_F(ButtonViewTest, ListenerMayDestroyTheButtonThatIsBeingClicked)
{
    const Ref<TextButtonView> view = BuildHiddenTextButton();
    view->SetActive(true);
    Project.Resolve<IMessageBrokerService>()
        .Receive<MessageActionButton>()
        .Subscribe([view] { view->HostObject().DestroyImmediate(); })
        .AddTo(Scope);

    EXPECT_THAT(Tap(), ElementsAre("TextButtonView"));
}

TEST_F(ButtonViewTest, SubclassSpeaksUnderItsOwnNameOnItsScenesBrokerAndTakesAllHandlersWithIt)
{
    OpenScene("<Scene/>", "Own");
    // The listener on the project's broker is still there. Its silence, with no entry that lacks
    // the prefix, shows that the message stays within the scene.
    Listen(SceneContainers::Of(ActiveScene()), "scene: ");
    const auto ring = BuildCanvas("<Node><Image/><Button/><ButtonRing/></Node>")->GetComponentInChildren<ButtonRing>();
    const auto steps = ring->Steps;
    ring->Button()->Clicked().Subscribe([this] { Heard.push_back("bystander"); }).AddTo(Scope);
    EXPECT_THAT(Tap(), ElementsAre("scene: ButtonRing", "bystander"));

    // Only the view goes; the Button stays on its node. Yet the bystander's handler, which was
    // added straight to Clicked, is silent afterwards too.
    ring->DestroyImmediate();
    EXPECT_THAT(Tap(), IsEmpty());
    // One "execute" for two taps: the second came after the view was destroyed.
    EXPECT_THAT(*steps, ElementsAre("awake", "execute", "destroy"));
}

TEST_F(ButtonViewTest, DefaultSpriteFamilyIsReadFromItsAsset)
{
    const std::vector sprites{AddSprite("a"), AddSprite("b"), AddSprite("c"), AddSprite("d"), AddSprite("e")};
    // The sprites are given by name, and the fixture itself is passed to the reader to look them
    // up.
    const auto asset = ReadDataAsset(
        Markup::Parse(R"(<ButtonSpritesFamilyDefault Green="a" GreenPale="b" Orange="c" Blue="d" Gray="e"/>)", "f.xml"),
        *this);

    // Casting to a reference throws if the asset turns out to be of another type.
    const auto& family = dynamic_cast<const ButtonSpritesFamilyDefault&>(*asset);
    // The fields are listed in the order of the sprites, so two swapped ones would fail the
    // comparison.
    EXPECT_EQ((std::vector{family.Green, family.GreenPale, family.Orange, family.Blue, family.Gray}), sprites);
}
}
}
