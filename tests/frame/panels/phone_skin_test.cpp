// The phone skin: plates and ivory text on a panel's buttons, and touch areas grown to finger height
// without reaching past the safe area or the middle of the gap to a neighbour in the same column.
#include "engine/scene/component_registry.h"
#include "engine/scene/content_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_screen.h"
#include "frame/panels/android_menu_skin.h"
#include "frame/panels/ui_panel.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/settings/settings_menu.h"
#include "presentation/menus/pause_ui.h"
#include "support/game_fixture.h"

namespace {
// The fixture for skinning a panel by hand: a canvas at scale one, and a panel that can be thrown
// away and rebuilt within a test.
class PhoneSkinTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        canvas = &TheWorld().CreateObject("Canvas");
        canvas->AddComponent<UiBox>();
        canvas->AddComponent<Canvas>().scaleWithScreen = false;  // One canvas unit is one pixel.
        NewPanel();
    }
    // Replaces the panel together with its buttons; on the first call, from SetUp, there is
    // nothing to destroy. The UIPanel itself is left to Grown, which adds one on each call, so a
    // panel should go through Grown once.
    void NewPanel() {
        if (panel) TheWorld().Destroy(*panel);
        panel = &TheWorld().CreateObject("Panel", canvas);
        panel->AddComponent<UiBox>().Stretch();
        panel->AddComponent<UiGroup>();
    }
    // The screen is static state that outlives the fixture, so size, density and insets are put
    // back for the next test.
    void TearDown() override { UiScreen::Set({1280, 720}, 0, {}); }

    /// A button of `height` pixels whose bottom edge is `y` pixels up the screen.
    Image& MakeButton(const char* name, float x, float y, float height, SceneObject* parent = nullptr) {
        SceneObject& object = TheWorld().CreateObject(name, parent ? parent : panel);
        auto& rect = object.AddComponent<UiBox>();
        // Anchors and pivot in the bottom left corner make x and y plain distances from the
        // panel's corner, which the numbers in the cases rely on.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({200, height});
        Image& face = object.AddComponent<Image>();
        object.AddComponent<Button>().targetGraphic = &face;
        SceneObject& label = TheWorld().CreateObject("Label", &object);
        label.AddComponent<UiBox>().Stretch();
        label.AddComponent<Text>().SetText(name);
        return face;
    }

    /// Skins the panel and gives the grown bottom and top of each face, in pixels.
    std::vector<Vec2> Grown(const std::vector<Image*>& faces) {
        UIPanel& own = panel->AddComponent<UIPanel>();
        // The buttons are new and no frame has run since, so the canvas is told to lay out again
        // before the skin measures them.
        canvas->GetComponent<Canvas>()->MarkLayoutDirty();
        EXPECT_TRUE(AndroidMenuSkin::SkinNow(own.Owner()));
        std::vector<Vec2> grown;
        // Padding that reaches out beyond the box is negative, so the sign is turned to give
        // growth as a positive number: y is the bottom, w the top.
        for (const Image* face : faces) grown.emplace_back(-face->raycastPadding.y, -face->raycastPadding.w);
        return grown;
    }

    SceneObject *canvas = nullptr, *panel = nullptr;
};
}  // namespace

TEST_F(PhoneSkinTest, ShortButtonsGrowToFingerHeightWithinTheirNeighboursAndTheSafeArea) {
    struct Case {
        const char* name;
        float dpi;
        IVec2 screen;
        float y, height, neighbourY;  ///< A neighbour in the same column; below zero for none.
        float neighbourX;
        Vec2 expected;  ///< Bottom and top growth.
    };
    // The missing height is split evenly between bottom and top. 48 dp at 320 dpi is 48 * 320 /
    // 160 = 96 pixels, so a button of 30 lacks 66 and grows 33 each way. Without a density the
    // target is 0.075 * 1080 = 81, so a button of 41 lacks 40 and grows 20 each way.
    const Case cases[] = {
        {"48 dp at 320 dpi: 96 pixels", 320, {1280, 720}, 300, 30, -1, 0, {33, 33}},
        {"no density: 7.5 % of 1080", 0, {1920, 1080}, 300, 41, -1, 0, {20, 20}},
        {"the neighbour above is 20 pixels away", 320, {1280, 720}, 300, 30, 350, 0, {33, 10}},
        {"the neighbour below is 6 pixels away", 320, {1280, 720}, 300, 30, 234, 0, {3, 33}},
        {"a neighbour beside it does not count", 320, {1280, 720}, 300, 30, 340, 400, {33, 33}},
        {"the screen's top edge is 10 pixels away", 320, {1280, 720}, 680, 30, -1, 0, {33, 10}},
        {"a tall button needs nothing", 320, {1280, 720}, 300, 120, -1, 0, {0, 0}},
        {"overlapping neighbours grow neither way", 320, {1280, 720}, 300, 30, 310, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        UiScreen::Set(c.screen, c.dpi, {});
        std::vector<Image*> faces{&MakeButton("Button", 100, c.y, c.height)};
        // A neighbour caps growth at half the gap. The button ends at 330, so one starting at 350
        // leaves 20 and allows 10; one from 234 to 294 leaves 6 below and allows 3. Shifted 400
        // sideways it shares no column and caps nothing. At the screen's edge the whole distance
        // counts: 720 - 710 = 10.
        if (c.neighbourY >= 0) faces.push_back(&MakeButton("Neighbour", 100 + c.neighbourX, c.neighbourY, 60));
        const std::vector<Vec2> grown = Grown(faces);
        EXPECT_NEAR(grown[0].x, c.expected.x, 0.01f) << c.name;
        EXPECT_NEAR(grown[0].y, c.expected.y, 0.01f) << c.name;
        // Buttons left over from this case would count as neighbours in the next one.
        NewPanel();
        RunFrames(1);
    }
}

TEST_F(PhoneSkinTest, ButtonsOfThePanelGetThePlateAndIvoryTextOthersStayAsTheyAre) {
    Image& button = MakeButton("Resume", 100, 300, 60);
    // Hangs from the canvas rather than the panel, so it is a sibling of what gets skinned.
    Image& outside = MakeButton("Elsewhere", 400, 300, 60, canvas);
    SceneObject& toggleObject = TheWorld().CreateObject("Toggle", panel);
    toggleObject.AddComponent<UiBox>();
    Image& box = toggleObject.AddComponent<Image>();
    // The toggle has a target graphic just as a button does, so nothing but its type can keep the
    // skin off it.
    toggleObject.AddComponent<Toggle>().targetGraphic = &box;
    // Called for the skinning it does; the growth it returns does not matter here.
    Grown({&button});
    EXPECT_TRUE(button.sprite);
    EXPECT_EQ(button.type, ImageType::Sliced);
    EXPECT_EQ(button.sprite->Border().left, AndroidMenuSkin::PlateBorder);
    EXPECT_EQ(button.Owner().GetComponentInChildren<Text>()->color, AndroidMenuSkin::Ivory);
    EXPECT_FALSE(outside.sprite) << "a button outside the panel is left alone";
    EXPECT_FALSE(box.sprite) << "only buttons are skinned";
}

TEST_F(PhoneSkinTest, DeclaredComponentsAreMadeAndStayInert) {
    for (const char* name :
         {"GamepadFocusScope", "UIFocusTarget", "ScaleTransition", "SlideTransition", "EasyReadOverlay"}) {
        const ComponentType* type = ComponentRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->declared);
        std::string error;
        // Doubled braces come out of the formatting as single ones, so this builds an object named
        // Page whose one component is the tested name with no properties.
        const ContentValue node =
            ContentValue::Parse(fmt::format(R"({{"name": "Page", "components": {{"{}": {{}}}}}})", name), error);
        LoadContext context("ui/page.json");
        SceneObject* object = ContentLoader::BuildObject(node, TheWorld().ActiveScene(), nullptr, context);
        ASSERT_NE(object, nullptr);
        // Nothing else may be added along with the declared component. It is an assertion because
        // the next line reads the first entry.
        ASSERT_EQ(object->Components().size(), 1u) << name;
        EXPECT_EQ(object->Components()[0]->TypeName(), name);
        // The message is built only when the check fails, so the first error is read only if there
        // is one.
        EXPECT_TRUE(context.Errors().empty()) << context.Errors()[0];
    }
}

namespace {
// Runs the game with the phone profile. The tests here never call the skin themselves: the panels
// have to put it on when they open.
class PhonePanelSkinTest : public GameTest {
protected:
    PhonePanelSkinTest() : GameTest(HostProfile::Phone) {}

    /// Opens `panel`, lets its show finish, and tells whether any of its live buttons wears the plate.
    bool SkinnedOnOpen(UIPanel& panel) {
        panel.Open();
        RunFrames(30);
        std::vector<Button*> buttons;
        panel.Owner().GetComponentsInChildren(buttons);
        bool skinned = false;
        // One fully skinned button is enough for true, so a false result means that no live button
        // wears the plate. A button whose target graphic is missing or is no Image gives a null
        // face and does not count.
        for (const Button* button : buttons) {
            const auto* face = dynamic_cast<const Image*>(button->targetGraphic.Get());
            const Text* label = button->Owner().GetComponentInChildren<Text>();
            skinned |= button->IsActiveAndEnabled() && face && face->sprite && label &&
                       face->sprite->Border().left == AndroidMenuSkin::PlateBorder &&
                       label->color == AndroidMenuSkin::Ivory;
        }
        // Closed again with time to finish hiding, so the next panel does not open over this one.
        panel.Close();
        RunFrames(30);
        return skinned;
    }
};
}  // namespace

TEST_F(PhonePanelSkinTest, ThePausePanelsWearTheSkinWhenTheyFinishShowingAndTheSettingsDoNot) {
    StartGame();
    struct Case {
        UIPanel* panel;
        bool skinned;
    };
    const Case cases[] = {
        {TheWorld().Find<PauseUI>(true), true},
        {TheWorld().Find<SaveSlotsPanel>(true), true},
        {TheWorld().Find<SettingsMenu>(true), false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.panel, nullptr) << "a panel of the shift is missing";
        EXPECT_EQ(SkinnedOnOpen(*c.panel), c.skinned) << c.panel->TypeName();
    }
}

TEST_F(PhonePanelSkinTest, APromptShownInsideAPanelWearsItsSkinFromTheFrameItShows) {
    StartGame();
    // Stricter than SkinnedOnOpen: each live button has to wear the skin. The check for an empty
    // list is needed because all_of is true for no elements, and a prompt without live buttons
    // would pass.
    const auto skinned = [](const SceneObject& view) {
        std::vector<Button*> buttons;
        view.GetComponentsInChildren(buttons);
        std::erase_if(buttons, [](const Button* button) { return !button->IsActiveAndEnabled(); });
        return !buttons.empty() && std::all_of(buttons.begin(), buttons.end(), [](const Button* button) {
            const auto* face = dynamic_cast<const Image*>(button->targetGraphic.Get());
            const Text* label = button->Owner().GetComponentInChildren<Text>();
            return face && face->sprite && face->sprite->Border().left == AndroidMenuSkin::PlateBorder && label &&
                   label->color == AndroidMenuSkin::Ivory;
        });
    };
    PauseUI& pause = *TheWorld().Find<PauseUI>(true);
    pause.Open();
    RunFrames(30);
    // No frame runs between showing the prompt and checking it, so the skin must be on as soon as
    // this call returns. The slot prompt below is checked the same way.
    pause.OnMainMenu();
    ASSERT_TRUE(pause.QuitPromptVisible());
    EXPECT_TRUE(skinned(*pause.quitPrompt)) << "the leave prompt's buttons look like the menu's under it";
    pause.HideQuitPrompt();
    pause.Close();
    RunFrames(30);

    SaveSlotsPanel& slots = *TheWorld().Find<SaveSlotsPanel>(true);
    slots.Open();
    RunFrames(30);
    slots.OnRowClicked(1);
    ASSERT_TRUE(slots.PromptShown());
    EXPECT_TRUE(skinned(*slots.prompt)) << "so do the slot prompt's";
}
