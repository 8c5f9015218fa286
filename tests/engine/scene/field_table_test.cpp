// Fields reached through a table of offsets: those of an authored base and of a record that a component
// derives from sit at other places in the object than its own, and each value must land in its field.
#include "engine/scene/component_registry.h"
#include "engine/scene/field_readers.h"

#include <gtest/gtest.h>

namespace {

enum class Flame : uint8_t { Low, Steady, Roaring };
}  // namespace
ENUM_NAMES(Flame, Low, Steady, Roaring)

namespace {

// The authored base: its two fields must be readable through Lantern, and they come first in the
// described field order.
class Lamp : public Component {
public:
    std::string label;
    float height = 0;
    AUTHORED(Lamp, label, height)
};

/// Unread settings kept beside the working fields, as the live components keep theirs.
struct Glow {
    double warmth = 0;
    Flame flame = Flame::Low;
    std::vector<Vec2> flickers;
    RECORD(Glow, warmth, flame, flickers)
};

// Used both as a list element and as a single field, so its offsets are applied to memory the
// vector owns as well as to a place inside the component.
struct Hook {
    int32_t slot = 0;
    Color paint;
    RECORD(Hook, slot, paint)
};

// Two bases that both hold data cannot start at the same address, so an offset measured within one
// of them has to be shifted before it is used on a Lantern.
class Lantern : public Lamp, public Glow {
public:
    int16_t wicks = 0;
    std::vector<Hook> hooks;
    Hook spare;
    AUTHORED_EXTENDS_WITH(Lantern, Lamp, Glow, wicks, hooks, spare)
};

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. After a parse error the test goes on with whatever value came back.
ContentValue Parse(std::string_view text) {
    std::string error;
    ContentValue value = ContentValue::Parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return value;
}

TEST(FieldTableTest, EveryValueLandsInItsOwnFieldThroughBasesAndRecords) {
    ComponentRegistry::Instance().Add<Lantern>();
    const ComponentType* type = ComponentRegistry::Instance().Find("Lantern");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made = type->create();
    LoadContext context("lantern.json");
    ASSERT_TRUE(type->readFields(*made, Parse(R"({"label": "porch", "height": 2.5, "warmth": 0.75,
        "flame": "Roaring", "flickers": [[1, 2], [3, 4]], "wicks": -3, "enabled": false,
        "hooks": [{"slot": 4, "paint": "#ff0000"}, {"slot": 9}], "spare": {"paint": [0, 0, 1]}})"),
                                 context))
        << context.Errors()[0];

    // The registry hands out a plain Component. The cast to a reference throws if create made some
    // other type.
    const Lantern& lantern = dynamic_cast<const Lantern&>(*made);
    EXPECT_EQ(lantern.label, "porch");
    EXPECT_FLOAT_EQ(lantern.height, 2.5f);
    EXPECT_DOUBLE_EQ(lantern.warmth, 0.75);
    EXPECT_EQ(lantern.flame, Flame::Roaring);
    EXPECT_EQ(lantern.flickers, (std::vector<Vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(lantern.wicks, -3);
    ASSERT_EQ(lantern.hooks.size(), 2u);
    EXPECT_EQ(lantern.hooks[0].slot, 4);
    EXPECT_FLOAT_EQ(lantern.hooks[0].paint.r, 1);
    EXPECT_EQ(lantern.hooks[1].slot, 9);
    // The JSON leaves out spare's slot. A 4 or 9 here would mean that a value meant for the hooks
    // had landed in the wrong record.
    EXPECT_EQ(lantern.spare.slot, 0);
    EXPECT_FLOAT_EQ(lantern.spare.paint.b, 1);
    EXPECT_FALSE(lantern.IsEnabled());

    std::vector<std::pair<std::string, FieldKind>> fields;
    for (const FieldDescription& field : type->fields) fields.emplace_back(field.name, field.kind);
    // Fields are listed base first, then the record, then the component's own. "enabled" was read
    // above and yet is not among them.
    const std::vector<std::pair<std::string, FieldKind>> expected = {
        {"label", FieldKind::Text},        {"height", FieldKind::Number}, {"warmth", FieldKind::Number},
        {"flame", FieldKind::Enumeration}, {"flickers", FieldKind::List}, {"wicks", FieldKind::Integer},
        {"hooks", FieldKind::List},        {"spare", FieldKind::Record}};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(type->fields[3].valueNames, (std::vector<std::string_view>{"Low", "Steady", "Roaring"}));
}

TEST(FieldTableTest, AWrongValueLeavesItsFieldAndTheRestAreStillRead) {
    Glow glow;
    // Steady is not the default, so the test can tell a field left alone from one set back to Low.
    glow.flame = Flame::Steady;
    LoadContext context("glow.json");
    EXPECT_FALSE(
        ReadFields(Parse(R"({"flame": "Dim", "warmth": 3, "flickers": [[1, 2], "x"], "hue": 1})"), glow, context));
    EXPECT_EQ(glow.flame, Flame::Steady);
    EXPECT_DOUBLE_EQ(glow.warmth, 3);
    // One error each for the unknown flame, the bad second flicker and the unknown "hue". The good
    // warmth among them is still stored, though the call as a whole returns false.
    ASSERT_EQ(context.Errors().size(), 3u);
    EXPECT_NE(context.Errors()[0].find("'Dim' is not one of Low, Steady, Roaring"), std::string::npos);
    EXPECT_NE(context.Errors()[1].find("flickers[1]"), std::string::npos) << context.Errors()[1];
    EXPECT_NE(context.Errors()[2].find("hue': no such field"), std::string::npos) << context.Errors()[2];
}

}  // namespace
