/*
 * Writes small scene and template files into a temporary content folder, loads them through
 * SceneLoader and Templates into a live World, and compares the objects that come out with the
 * JSON that went in. Gadget is the component being filled: its field list mixes numbers, text, an
 * enumeration, a record and references, and its Wake notes how far reading had got. The fixture
 * registers it and the layer names before each test, and the captured log lets a test state which
 * problems a load reports.
 */
#include "engine/scene/content_loader.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/curve.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/scene/wired_event.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/temp_content.h"

#include <gtest/gtest.h>

namespace {

// Busy is 3 although it is the second name listed, so a reader that stored a name's position would
// write 1 and fail the check against Mood::Busy.
enum class Mood : uint8_t { Calm = 0, Busy = 3 };
}  // namespace
ENUM_NAMES(Mood, Calm, Busy)

namespace {

struct Limits {
    float low = 0;
    float high = 1;
    RECORD(Limits, low, high)
};

class Gadget : public Component {
public:
    bool flag = false;
    int count = 0;
    uint8_t small = 0;
    float distance = 0;
    std::string label;
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    Limits limits;
    Ref<Transform> panel;
    Ref<Gadget> partner;
    LayerMask mask;
    Curve curve;
    WiredEvent<> onUse;
    AUTHORED(Gadget, flag, count, small, distance, label, offset, turn, tint, mood, numbers, limits, panel, partner,
             mask, curve, onUse)

    void Bump() { ++bumps; }
    void Add(int amount) { bumps += amount; }
    int bumps = 0;
    // Holds the count that Wake saw. -1 means Wake has not run, and 0 that it ran while count
    // still had its default.
    int wokenWithCount = -1;

private:
    void Wake() override { wokenWithCount = count; }
};

class ContentLoaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this registration repeats within one
    // process. A layer's number is its place in the list of names: Water is 1.
    ContentLoaderTest() {
        ComponentRegistry::Instance().Add<Gadget>().Operation("Bump", &Gadget::Bump).Operation("Add", &Gadget::Add);
        ContentLoader::RegisterAssetLoaders();
        Layers::SetNames({"Default", "Water", "Potato"});
    }
    // A destructor's body runs before the members go, so the loader and the assets are reset while
    // the world, the log and the content folder still exist.
    ~ContentLoaderTest() override {
        SceneLoader::Reset();
        Assets::Clear();
    }

    // Dereferences both results unchecked: the path must name an object of the active scene that
    // carries a Gadget.
    Gadget& FindGadget(std::string_view path) { return *world.ActiveScene().Find(path)->GetComponent<Gadget>(); }

    TempContent content;
    LogCapture log;
    World world;
};

TEST_F(ContentLoaderTest, EveryKindOfFieldIsReadBeforeTheComponentWakes) {
    // The included part brings in Other, so "/Other" has to resolve across two files. It starts
    // from the scene's roots, while "./Panel" starts from the object that holds the field.
    content.Write("scenes/Test.json", R"({"include": ["test/part"], "objects": [
        {"name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0], "layer": "Water",
         "components": {"Gadget": {"flag": true, "count": 7, "small": 200, "distance": 1.5, "label": "hi",
            "offset": [1, 0, 0], "turn": [0, 0, 0, 1], "tint": "#ff8000", "mood": "Busy", "numbers": [1, 2, 3],
            "limits": {"low": 0.25}, "panel": "./Panel", "partner": "/Other", "mask": ["Water", "Potato"],
            "curve": [[0, 0], [1, 2]], "onUse": [{"target": "/Other", "component": "Gadget", "operation": "Add",
            "argument": 5}]}},
         "children": [{"name": "Panel"}]}]})");
    content.Write("scenes/test/part.json", R"({"objects": [{"name": "Other", "components": {"Gadget": {}}}]})");
    ASSERT_NE(SceneLoader::LoadNow("Test"), nullptr);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();

    Gadget& gadget = FindGadget("Root");
    EXPECT_TRUE(gadget.flag);
    EXPECT_EQ(gadget.wokenWithCount, 7);
    EXPECT_EQ(gadget.small, 200);
    EXPECT_EQ(gadget.label, "hi");
    EXPECT_EQ(gadget.mood, Mood::Busy);
    EXPECT_EQ(gadget.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(gadget.limits.low, 0.25f);
    // The JSON gives the record's low alone, so high must keep its default of 1.
    EXPECT_FLOAT_EQ(gadget.limits.high, 1.0f);
    // The green byte of #ff8000 is 0x80, or 128, and is expected as 128 / 255, about 0.502, with
    // no change of colour space.
    EXPECT_FLOAT_EQ(gadget.tint.g, 128 / 255.0f);
    EXPECT_EQ(gadget.panel.Get(), world.ActiveScene().Find("Root/Panel"));
    EXPECT_EQ(gadget.partner.Get(), &FindGadget("Other"));
    EXPECT_EQ(gadget.mask, Layers::Mask({"Water", "Potato"}));
    // Halfway between the keys (0, 0) and (1, 2) the curve gives 1.
    EXPECT_FLOAT_EQ(gadget.curve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(gadget.Owner().Layer(), 1);
    // A turn of 90 degrees about y carries the forward direction onto +x; the tolerance absorbs
    // the rounding of the rotation.
    EXPECT_NEAR(gadget.Owner().Forward().x, 1, 1e-5);
    // The wired call passes the argument 5 to Add on Other, whose bumps go from 0 to 5.
    gadget.onUse.Invoke();
    EXPECT_EQ(FindGadget("Other").bumps, 5);
}

TEST_F(ContentLoaderTest, MistakesNameTheFileObjectAndFieldAndNeverStopTheLoad) {
    struct Case {
        const char* components;
        // Part of the expected log line, searched for anywhere in it, so a case may leave out the
        // file and object.
        const char* message;
    };
    const Case cases[] = {
        {R"({"Gizmo": {}})", "scenes/Bad.json: object 'Thing': no component type 'Gizmo'"},
        {R"({"Gadget": {"cuont": 1}})", "scenes/Bad.json: object 'Thing': field 'Gadget.cuont': no such field"},
        {R"({"Gadget": {"count": "seven"}})", "field 'Gadget.count': expected a whole number"},
        {R"({"Gadget": {"small": 300}})", "field 'Gadget.small': 300 is outside 0 to 255"},
        {R"({"Gadget": {"mood": "Angry"}})", "field 'Gadget.mood': 'Angry' is not one of Calm, Busy"},
        {R"({"Gadget": {"numbers": [1, "x"]}})", "field 'Gadget.numbers[1]': expected a whole number"},
        {R"({"Gadget": {"limits": {"middle": 1}}})", "field 'Gadget.limits.middle': no such field"},
        {R"({"Gadget": {"panel": "./Nowhere"}})", "field 'Gadget.panel': nothing is at './Nowhere'"},
        {R"({"Gadget": {"partner": "/Lonely"}})", "field 'Gadget.partner': '/Lonely' has no component"},
        {R"({"Gadget": {"onUse": [{"component": "Gadget", "operation": "Fly"}]}})", "no operation Gadget.Fly"},
    };
    for (const Case& c : cases) {
        content.Write(
            "scenes/Bad.json",
            std::string(R"({"objects": [{"name": "Lonely"}, {"name": "Thing", "components": )") + c.components + "}]}");
        // Problems pile up over the loads of one test; without this the count of one would fail
        // from the second case on.
        log.lines.clear();
        ASSERT_NE(SceneLoader::LoadNow("Bad"), nullptr) << c.components;
        ASSERT_EQ(log.Problems().size(), 1u) << c.components;
        EXPECT_NE(log.Problems()[0].find(c.message), std::string::npos) << log.Problems()[0];
        EXPECT_NE(world.ActiveScene().Find("Thing"), nullptr);
    }
}

TEST_F(ContentLoaderTest, BrokenJsonAndMissingScenesAreErrorsThatKeepTheOldScene) {
    content.Write("scenes/Good.json", R"({"objects": [{"name": "Kept"}]})");
    content.Write("scenes/Broken.json", R"({"objects": [{"name": )");
    ASSERT_NE(SceneLoader::LoadNow("Good"), nullptr);
    EXPECT_EQ(SceneLoader::LoadNow("Broken"), nullptr);
    EXPECT_EQ(SceneLoader::LoadNow("Absent"), nullptr);
    EXPECT_NE(world.ActiveScene().Find("Kept"), nullptr);
    ASSERT_EQ(log.Problems().size(), 2u);
    // rfind from position 0 matches at the start or not at all. The parser's own wording after the
    // prefix is left open.
    EXPECT_EQ(log.Problems()[0].rfind("error: scenes/Broken.json: ", 0), 0u);
    EXPECT_EQ(log.Problems()[1], "error: 'scenes/Absent.json' is missing");
}

TEST_F(ContentLoaderTest, TemplatesAreOverriddenByTheirUseAndInstantiatedFromCode) {
    content.Write("templates/props/box.json", R"({"name": "Box", "components": {"Gadget": {"count": 1, "label": "box"}},
        "children": [{"name": "Lid"}]})");
    // The scene overrides count and leaves label to the template. Its "./Lid" names a child that
    // comes from the template, so the reference can resolve just when those children are there.
    content.Write("scenes/Shop.json", R"({"objects": [{"template": "props/box", "name": "Big box",
        "position": [0, 1, 0], "components": {"Gadget": {"count": 9, "panel": "./Lid"}}}]})");
    ASSERT_NE(SceneLoader::LoadNow("Shop"), nullptr);
    EXPECT_TRUE(log.Problems().empty());
    Gadget& big = FindGadget("Big box");
    EXPECT_EQ(big.count, 9);
    EXPECT_EQ(big.label, "box");
    EXPECT_EQ(big.panel.Get(), world.ActiveScene().Find("Big box/Lid"));

    std::string error;
    const AssetRef<Template> box = Templates::Load("props/box", error);
    ASSERT_TRUE(box);
    SceneObject* copy = Templates::Instantiate(*box, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    // The copy woke with the template's own count of 1: the 9 that the scene gave its box did not
    // leak into the shared template.
    EXPECT_EQ(copy->GetComponent<Gadget>()->wokenWithCount, 1);
    EXPECT_FLOAT_EQ(copy->Position().x, 5);
}

TEST_F(ContentLoaderTest, ABackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    content.Write("scenes/Next.json", R"({"objects": [{"name": "Arrived"}]})");
    const auto load = SceneLoader::LoadAsync("Next");
    // Must come before the first frame, which might otherwise activate the scene. Two frames then
    // leave progress at 0.9, and one more after permission finishes the load.
    load->SetAllowActivation(false);
    world.RunFrame();
    world.RunFrame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    load->SetAllowActivation(true);
    world.RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(world.ActiveScene().Find("Arrived"), nullptr);
}

}  // namespace
