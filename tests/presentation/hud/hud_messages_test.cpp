// The display's messages: system notices queue and fade on game time, the crosshair follows the focus and
// the hold, and the centre prompt belongs to one owner at a time and reuses its rows.
#include "engine/core/time.h"
#include "engine/scene/content_value.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/interaction.h"
#include "frame/modal_panels.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"
#include "presentation/hud/center_prompt_hud.h"
#include "presentation/hud/crosshair.h"
#include "presentation/hud/input_hint_row.h"
#include "presentation/hud/system_notice_hud.h"
#include "presentation/world/data_only/cabinet_door.h"
#include "support/game_fixture.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {
/// A modal surface that a test opens and closes by hand.
struct OpenSheet : IModalPanel {
    // Starts open, so registering the sheet is enough to put a menu up.
    bool open = true;
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
};

// Works on a bare canvas instead of the full display: each test adds the one component it is about
// and wires its labels and images by hand.
class HudMessagesTest : public GameTest {
protected:
    void SetUp() override {
        StartGame("Floor");
        canvas = &TheWorld().CreateObject("HUD");
        canvas->AddComponent<UiBox>();
        canvas->AddComponent<Canvas>();
    }
    // The time scale is global, so a test that paused the game would otherwise leave the next one
    // standing still.
    void TearDown() override { Time::SetScale(1); }

    SceneObject& Child(SceneObject& parent, const char* name) {
        SceneObject& object = TheWorld().CreateObject(name, &parent);
        object.AddComponent<UiBox>();
        return object;
    }
    Text& TextUnder(SceneObject& parent, const char* name) { return Child(parent, name).AddComponent<Text>(); }
    Image& ImageUnder(SceneObject& parent, const char* name) { return Child(parent, name).AddComponent<Image>(); }

    SceneObject* canvas = nullptr;
};
}  // namespace

TEST_F(HudMessagesTest, NoticesQueueFourShowOneAtATimeAndHoldStillWhilePaused) {
    SceneObject& object = Child(*canvas, "Notices");
    Text& label = TextUnder(object, "Label");
    auto& notices = object.AddComponent<SystemNoticeHUD>();
    notices.label = &label;
    // All five are raised with no frame in between, so none can finish and make room for the next.
    for (const char* message : {"one", "two", "three", "four", "five"})
        UIEventBus::Handlers<SystemNoticeEvent>::Raise({message});
    std::vector<std::string> shown;
    // 960 frames are 16 seconds at 60 a second, enough for four notices of about 2.5 seconds, 10
    // in all, and their fades.
    for (int frame = 0; frame < 60 * 16; ++frame) {
        RunFrames(1);
        // Notes a text when it differs from the last one noted, so the many frames of one notice
        // leave a single entry. The test for empty comes first because back() may not be called on
        // an empty vector.
        if (notices.Group()->Alpha() > 0 && (shown.empty() || shown.back() != label.GetText()))
            shown.push_back(label.GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "four"})) << "the fifth found the queue full";

    // A duration of 0 or below falls back to 2.5 seconds, and the type cast from 7 is drawn in the
    // colour of Info.
    struct Case {
        float duration, expectedSeconds;
        SystemNoticeType type;
        Color ink;
    };
    for (const Case& c : {Case{6, 6, SystemNoticeType::Warning, notices.warningColor},
                          Case{0, 2.5f, SystemNoticeType::Info, notices.infoColor},
                          Case{-1, 2.5f, static_cast<SystemNoticeType>(7), notices.infoColor}}) {
        UIEventBus::Handlers<SystemNoticeEvent>::Raise({"door", c.type, c.duration});
        // Looks just before and just after the end: a notice of 6 seconds is still opaque at 5.9
        // and fading at 6.1.
        RunFor(std::chrono::duration<double>(c.expectedSeconds - 0.1));
        EXPECT_EQ(notices.Group()->Alpha(), 1) << c.duration;
        EXPECT_EQ(label.color, c.ink) << c.duration;
        RunFor(0.2s);
        EXPECT_LT(notices.Group()->Alpha(), 1) << c.duration << ": its time is up and it fades";
        // Lets the fade finish, so the next case starts with no notice up.
        RunFor(1s);
    }

    UIEventBus::Handlers<SystemNoticeEvent>::Raise({"again"});
    RunFor(2s);
    // Raised again after 2 seconds. Had the first time gone on, the notice would have ended at
    // 2.5, yet it is still opaque at 4.
    UIEventBus::Handlers<SystemNoticeEvent>::Raise({"again"});
    RunFor(2s);
    EXPECT_EQ(notices.Group()->Alpha(), 1) << "the same message restarts its time";
    Time::SetScale(0);
    // About half a second of the notice is left, so ten seconds of waiting would end it if it did
    // not run on scaled time.
    RunFor(10s);
    EXPECT_EQ(notices.Group()->Alpha(), 1) << "a paused shift holds the notice";
    Time::SetScale(1);
    RunFor(1s);
    EXPECT_EQ(notices.Group()->Alpha(), 0);
    // A second copy waiting in the queue would show up in this second.
    RunFor(1s);
    EXPECT_EQ(notices.Group()->Alpha(), 0) << "shown once, not queued a second time";
}

TEST_F(HudMessagesTest, TheCrosshairNamesTheFirstUsableVerbAndFillsItsRingWithTheHold) {
    SceneObject& object = Child(*canvas, "Crosshair");
    Image& dot = ImageUnder(object, "Dot");
    Text& label = TextUnder(object, "Prompt");
    Image& ring = ImageUnder(object, "Ring");
    Image& track = ImageUnder(object, "Track");
    auto& crosshair = object.AddComponent<Crosshair>();
    crosshair.dot = &dot, crosshair.promptLabel = &label, crosshair.holdFill = &ring, crosshair.holdTrack = &track;
    crosshair.defaultColor = {1, 1, 1, 1}, crosshair.hoverColor = {0, 1, 0, 1}, crosshair.blockedColor = {1, 0, 0, 1};
    CabinetDoor& cabinet = TheWorld().CreateObject("Cabinet").AddComponent<CabinetDoor>();
    // Does nothing when run; what the crosshair looks at is whether an option has an operation.
    const auto run = std::make_shared<const InteractionOperation>([](auto&) {});

    struct Case {
        const char* name;
        std::vector<InteractionOption> options;
        std::string label;
        bool usable;
    };
    // A disabled first option is passed over for "Take". With no enabled option the target's own
    // name stands in, in the blocked colour. A blank label also gives way to the name, but the
    // option still counts as usable. An option without an operation is treated as blocked. The
    // event points into this array, and the last case stays in focus for the checks after the
    // loop.
    const Case cases[] = {
        {"the first is disabled", {{"Open", run, nullptr, false}, {"Take", run}}, "Take", true},
        {"none is enabled", {{"Open", run, nullptr, false}, {"Take", run, nullptr, false}}, "Cabinet", false},
        {"a blank label", {{"  ", run}}, "Cabinet", true},
        {"nothing to run", {{"Look", nullptr}}, "Cabinet", false},
    };
    for (const Case& c : cases) {
        UIEventBus::Handlers<InteractionFocusChangedEvent>::Raise({nullptr, &cabinet, "Cabinet", &c.options});
        RunFrames(1);
        EXPECT_EQ(label.GetText(), c.label) << c.name;
        EXPECT_EQ(dot.color, c.usable ? crosshair.hoverColor : crosshair.blockedColor) << c.name;
        EXPECT_EQ(label.color, dot.color) << c.name;
        EXPECT_TRUE(label.Owner().ActiveSelf()) << c.name;
    }

    OpenSheet sheet;
    // The register is handed the address of a local, so it must be taken off again before the test
    // ends.
    ModalPanels::Register(&sheet);
    RunFrames(1);
    EXPECT_FALSE(label.Owner().ActiveSelf()) << "a menu hides the label";
    EXPECT_EQ(dot.color, crosshair.blockedColor) << "and the dot keeps its colour";
    // The sheet is still registered here; its answer to IsOpen alone brings the label back.
    sheet.Close();
    RunFrames(1);
    EXPECT_TRUE(label.Owner().ActiveSelf()) << "the label comes back when the menu closes";
    ModalPanels::Unregister(&sheet);

    // Progress above 1 is held at 1, and the ring is read without running a frame, so the handler
    // must set it at once.
    UIEventBus::Handlers<InteractionHoldProgressEvent>::Raise({1.4f});
    EXPECT_EQ(ring.fillAmount, 1);
    EXPECT_TRUE(ring.Owner().ActiveSelf() && track.Owner().ActiveSelf());
    UIEventBus::Handlers<InteractionHoldProgressEvent>::Raise({0});
    // Negating the "or" demands that both ring and track are hidden.
    EXPECT_FALSE(ring.Owner().ActiveSelf() || track.Owner().ActiveSelf());
    UIEventBus::Handlers<InteractionFocusChangedEvent>::Raise({});
    EXPECT_EQ(dot.color, crosshair.defaultColor);
    EXPECT_FALSE(label.Owner().ActiveSelf());
}

TEST_F(HudMessagesTest, TheCentrePromptHasOneOwnerAtATimeAndReusesItsRows) {
    std::string error;
    // The paths "./Key" and "./Label" are relative to the row object and name its two children.
    const ContentValue row = ContentValue::Parse(R"({"name": "Row", "components": {"UiBox": {},
        "InputHintRow": {"keyLabel": "./Key", "actionLabel": "./Label"}},
        "children": [{"name": "Key", "components": {"UiBox": {}, "Text": {}}},
                     {"name": "Label", "components": {"UiBox": {}, "Text": {}}}]})",
                                                 error);
    ASSERT_TRUE(error.empty()) << error;
    SceneObject& object = Child(*canvas, "Prompt");
    auto& prompt = object.AddComponent<CenterPromptHUD>();
    prompt.rowTemplate = AssetRef<Template>(std::make_shared<Template>("hud/prompt_row", row), "hud/prompt_row", 1);
    // With a pulse the alpha would swing and could not be compared with exactly 1.
    prompt.pulseDepth = 0;
    // The hints have a null action, so each row has to show the fallback key "E".
    const auto hints = [](std::initializer_list<const char*> labels) {
        std::vector<InputHint> made;
        for (const char* label : labels) made.push_back({label, nullptr, "E"});
        return made;
    };
    const auto activeLabels = [&] {
        std::vector<std::string> labels;
        // Rows left over from a longer prompt stay in the list but are inactive, so they are
        // filtered out here.
        for (const Ref<InputHintRow>& each : prompt.Rows())
            if (each && each->Owner().ActiveSelf()) labels.push_back(each->actionLabel->GetText());
        return labels;
    };
    const auto alpha = [&] { return prompt.group->Alpha(); };

    UIEventBus::Handlers<CenterPromptEvent>::Raise({1, hints({"a", "b", "c", "d", "e"})});
    RunFor(1s);
    EXPECT_EQ(alpha(), 1) << "without breathing the shown prompt is fully opaque";
    UIEventBus::Handlers<CenterPromptEvent>::Raise({1, hints({"x", "y", "z"})});
    EXPECT_EQ(activeLabels(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(prompt.Rows().size(), 5u) << "rows are made once and reused";
    EXPECT_EQ(prompt.Rows()[0]->keyLabel->GetText(), "E") << "the fallback key when there is no action";

    // Owner 2 takes the prompt over. The empty list that owner 1 sends next would clear it if
    // ownership were not compared.
    UIEventBus::Handlers<CenterPromptEvent>::Raise({2, hints({"mine"})});
    UIEventBus::Handlers<CenterPromptEvent>::Raise({1, {}});
    RunFor(1s);
    EXPECT_EQ(activeLabels(), std::vector<std::string>{"mine"});
    EXPECT_EQ(alpha(), 1) << "only the owner clears its prompt";
    UIEventBus::Handlers<CenterPromptEvent>::Raise({2, {}});
    RunFor(1s);
    EXPECT_EQ(alpha(), 0);

    UIEventBus::Handlers<CenterPromptEvent>::Raise({3, hints({" ", ""})});
    RunFor(1s);
    EXPECT_TRUE(activeLabels().empty()) << "blank labels make no rows";
    EXPECT_EQ(alpha(), 1) << "but the prompt still fades in";

    UIEventBus::Handlers<CenterPromptEvent>::Raise({3, {{"locked", nullptr, "E", false, true}}});
    // The same row serves the next event too, so its dimming must be undone when it is given a
    // hint that is not locked.
    InputHintRow& first = *prompt.Rows()[0];
    EXPECT_FLOAT_EQ(first.Alpha(), first.lockedAlpha);
    UIEventBus::Handlers<CenterPromptEvent>::Raise({3, hints({"free"})});
    EXPECT_EQ(first.Alpha(), 1);
}
