// The components that carry authored data only: content makes every one of them, every field takes a
// value of its kind and refuses another, and a shift that holds them all runs as without them.
#include "app/component_list.h"
#include "engine/locale/localization.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_loader.h"
#include "frame/data_only/ui_text.h"
#include "frame/interaction.h"
#include "frame/panels/ui_panel.h"
#include "frame/player/interactor.h"
#include "persistence/saves/save_manager.h"
#include "presentation/diagnostics/data_only/diagnostics.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace std::chrono_literals;

namespace {

/// A value of a field's kind, and one that no field of that kind takes.
struct Samples {
    // Both are raw JSON, pasted unquoted after the field's name, so a string sample carries its
    // own quotes.
    std::string good, wrong;
};

// Each wrong sample is well-formed JSON of the wrong type, length or name, so it gets past the
// parser and only the field's reader can refuse it. The switch has no default, which lets a
// compiler that checks enumerators warn when a new kind has no samples.
Samples SamplesFor(const FieldDescription& field) {
    switch (field.kind) {
        case FieldKind::Bool: return {"true", "1"};
        // The wrong value is still a number: a reader that quietly cut 1.5 down to 1 would fail
        // the test.
        case FieldKind::Integer: return {"3", "1.5"};
        case FieldKind::Number: return {"1.5", "\"fast\""};
        case FieldKind::Text: return {"\"words\"", "7"};
        // Here the count is what is wrong, five numbers for a Vector2 and two for a Vector4 below,
        // so accepting just any list of numbers is not enough.
        case FieldKind::Vector2: return {"[1, 2]", "[1, 2, 3, 4, 5]"};
        case FieldKind::Vector3: return {"[1, 2, 3]", "\"up\""};
        case FieldKind::Vector4: return {"[1, 2, 3, 4]", "[1, 2]"};
        case FieldKind::Rotation: return {"[10, 20, 30]", "\"left\""};
        case FieldKind::Colour: return {"\"#80c0ff\"", "true"};
        // The good value is the field's own first name. An enumeration described without names
        // makes at(0) throw, which fails the test.
        case FieldKind::Enumeration: return {fmt::format("\"{}\"", field.valueNames.at(0)), "\"NoSuchValue\""};
        case FieldKind::List: return {"[]", "{}"};
        case FieldKind::Record: return {"{}", "[]"};
        // Null needs no scene object to point at, so the sample can be read outside a scene; the
        // same goes for assets.
        case FieldKind::Reference: return {"null", "4"};
        case FieldKind::Asset: return {"null", "4"};
        case FieldKind::Curve: return {"[[0, 0], [1, 1]]", "0.5"};
        case FieldKind::Layers: return {"\"Everything\"", "12"};
        case FieldKind::Calls: return {"[]", "\"Open\""};
        case FieldKind::Path: return {"null", "false"};
    }
    return {};
}

/// The errors of reading `{ field: value }` into a fresh component of `type`.
std::vector<std::string> ReadErrors(const ComponentType& type, const std::string& field, const std::string& value) {
    std::string error;
    // Doubled braces are literal ones to fmt: field "size" with value "[1, 2]" becomes {"size":
    // [1, 2]}.
    const ContentValue node = ContentValue::Parse(fmt::format(R"({{"{}": {}}})", field, value), error);
    // Parse errors are kept apart from read errors. Without this check, a malformed sample could
    // be mistaken for a field refusing its value.
    EXPECT_TRUE(error.empty()) << error;
    std::unique_ptr<Component> component = type.create();
    LoadContext context("declared.json");
    type.readFields(*component, node, context);
    return context.Errors();
}

// Lists what is registered at the moment of the call, so registration has to come first. The
// pointers refer to the registry's entries and hold only while those stay in place.
std::vector<const ComponentType*> DeclaredTypes() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : ComponentRegistry::Instance().Types()) {
        if (type.declared) types.push_back(&type);
    }
    return types;
}

// Reads one field at a time into a new component, so an error belongs to exactly one type, field
// and sample.
TEST(DataOnlyTest, EveryDeclaredFieldTakesAValueOfItsKindAndRefusesAnother) {
    RegisterAllComponents(ComponentRegistry::Instance());
    const auto types = DeclaredTypes();
    // A floor on the count, since the loop below would pass without checking anything if
    // registration had yielded no declared types.
    ASSERT_GT(types.size(), 200u) << "the data-only families are registered";
    size_t fields = 0;
    for (const ComponentType* type : types) {
        // ReadErrors calls create without testing it, so a type that lacks it has to stop the test
        // here.
        ASSERT_TRUE(type->create) << type->name << " can be made from content";
        for (const FieldDescription& field : type->fields) {
            const Samples samples = SamplesFor(field);
            const auto good = ReadErrors(*type, field.name, samples.good);
            // The streamed text is evaluated only on failure, when the list has at least one
            // error, so good[0] is never read from an empty list.
            EXPECT_TRUE(good.empty()) << type->name << "." << field.name << " refuses " << samples.good << ": "
                                      << good[0];
            EXPECT_FALSE(ReadErrors(*type, field.name, samples.wrong).empty())
                << type->name << "." << field.name << " takes " << samples.wrong;
            ++fields;
        }
        // A name the type does not have must be reported too, or a misspelt field in content would
        // go unnoticed.
        EXPECT_FALSE(ReadErrors(*type, "noSuchField", "1").empty()) << type->name;
    }
    // Counts the fields really tried, because a type with an empty field list passes the inner
    // loop untouched.
    EXPECT_GT(fields, 3000u);
}

// Pins chosen fields by name and kind. The test above takes both from the registry itself, so it
// would still pass if a field were renamed or changed kind.
TEST(DataOnlyTest, FieldsKeepTheirNamesAndKinds) {
    RegisterAllComponents(ComponentRegistry::Instance());
    const auto kindOf = [](std::string_view type, std::string_view field) {
        const ComponentType* found = ComponentRegistry::Instance().Find(type);
        EXPECT_NE(found, nullptr) << type;
        // An unknown type gives an empty list, so the lookup falls through to the failure below
        // instead of following a null pointer.
        for (const FieldDescription& description : found ? found->fields : std::vector<FieldDescription>{}) {
            if (description.name == field) return description.kind;
        }
        ADD_FAILURE() << type << " has no field " << field;
        // The lambda has to return something after the failure. No row of the table expects
        // Record, so the comparison fails as well.
        return FieldKind::Record;
    };
    const struct {
        std::string_view type, field;
        FieldKind kind;
    } cases[] = {
        {"ControlsRebindList", "template", FieldKind::Reference},  // a word C++ keeps for itself
        {"LetterMailbox", "envelopePrefab", FieldKind::Asset},     // the letter road's fields on live types
        {"LetterMailbox", "arrival", FieldKind::Asset},
        {"LetterMailbox", "bell", FieldKind::Asset},
        {"DeskDocument", "sheet", FieldKind::Reference},
        {"DeskDocument", "pickUpSound", FieldKind::Asset},
        {"DeskDocument", "directiveFont", FieldKind::Text},
        {"QuestManager", "packager", FieldKind::Reference},
        {"QuestManager", "boss", FieldKind::Reference},
        {"QuestManager", "peelSession", FieldKind::Reference},
        {"UpgradeTerminal", "highlightRenderer", FieldKind::Reference},  // the booth tinted while aimed at
        {"UpgradeTerminal", "panel", FieldKind::Reference},
        {"SaveManager", "snowStorm", FieldKind::Reference},  // what refuses a save, and what it never reads
        {"SaveManager", "radio", FieldKind::Reference},
        {"SaveManager", "surface", FieldKind::Reference},
        {"SaveManager", "enterThroughDoorOnLoad", FieldKind::Bool},
        {"PeelComboFire", "tierBonuses", FieldKind::List},
        {"PotatoSqueezeVolume", "mode", FieldKind::Enumeration},
        {"PotatoPackager", "maxSacks", FieldKind::Integer},
        {"SnowStorm", "materialSwaps", FieldKind::List},
        {"PotatoPileRenderer", "collapseEnabled", FieldKind::Bool},  // a live type's unread settings
        {"PotatoPileRenderer", "cellSize", FieldKind::Number},
        {"LeaderboardPanel", "goldColor", FieldKind::Colour},
        {"LeaderboardPanel", "backButton", FieldKind::Reference},
        {"PuppyCompanion", "fetchBreak", FieldKind::Vector2},  // from the record it derives from
        {"PuppyCompanion", "petHoldDuration", FieldKind::Number},
        {"SimpleInteractable", "displayName", FieldKind::Text},  // the interactable base's own
        {"BalanceTelemetry", "uploadKey", FieldKind::Text},
        {"PileSurfaceHole", "size", FieldKind::Vector2},
    };
    for (const auto& c : cases) EXPECT_EQ(kindOf(c.type, c.field), c.kind) << c.type << "." << c.field;
}

class DataOnlyShiftTest : public GameTest {};

// Builds one object for each declared type under a common parent in a running shift, then checks
// the log, the interactables and a save while all of them are present.
TEST_F(DataOnlyShiftTest, AShiftHoldingEveryDeclaredTypeRunsSavesAndLogsNothing) {
    StartGame();
    RunFor(1s);
    // Problems from the plain shift stop the test here, so that later ones can be put down to the
    // added objects.
    ASSERT_TRUE(log.Problems().empty()) << log.Problems()[0];
    SceneObject& holder = TheWorld().CreateObject("Declared");
    std::vector<std::string> built;
    for (const ComponentType* type : DeclaredTypes()) {
        // A panel needs a UiGroup to show and hide, declared or not.
        const bool panel = dynamic_cast<UIPanel*>(type->create().get()) != nullptr;
        std::string error;
        // For a type T the text is {"name": "T", "components": {"T": {}}}. A panel's UiGroup is
        // written before T, which keeps the declared component last; the lookup by back() further
        // down relies on that.
        const ContentValue node =
            ContentValue::Parse(fmt::format(R"({{"name": "{0}", "components": {{ {1} "{0}": {{}} }}}})", type->name,
                                            panel ? R"("UiGroup": {}, )" : ""),
                                error);
        LoadContext context("shift/declared.json");
        ContentLoader::BuildObject(node, TheWorld().ActiveScene(), &holder, context);
        EXPECT_TRUE(context.Errors().empty()) << type->name << ": " << context.Errors()[0];
        built.push_back(type->name);
    }
    RunFor(3s);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems()[0];

    Interactor* interactor = TheWorld().Find<Interactor>();
    ASSERT_NE(interactor, nullptr);
    size_t interactables = 0;
    for (const std::string& name : built) {
        // Each object bears its type's name, so the path below the holder finds it again, and a
        // null here means it did not last through the run.
        SceneObject* object = FindObject("/Declared/" + name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_FALSE(object->Components().empty()) << name;
        Component& component = *object->Components().back();
        EXPECT_EQ(component.TypeName(), name);
        if (auto* interactable = dynamic_cast<IInteractable*>(&component)) {
            std::vector<InteractionOption> options;
            interactable->GetOptions(*interactor, options);
            // Carrying data only, the component may be an interactable but must add no option for
            // the player.
            EXPECT_TRUE(options.empty()) << name << " offers a verb";
            ++interactables;
        }
    }
    // Makes sure the cast above matched a fair number of types, as the check for verbs is skipped
    // for the others.
    EXPECT_GT(interactables, 10u);

    SaveManager* saves = SaveManager::Instance();
    ASSERT_NE(saves, nullptr);
    EXPECT_TRUE(saves->SaveToSlot(1)) << saves->LastSaveProblem().value_or("");
    // The shift runs on after the save so that a problem logged late is still caught by the last
    // check.
    RunFor(1s);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems()[0];
}

TEST_F(DataOnlyShiftTest, TheDifficultysNamesReadInBothLanguages) {
    StartGame();
    // The selected locale is shared through Localization::Main(), so it is noted here and put back
    // at the end for whatever runs next.
    const std::string selected = Localization::Main().SelectedLocale();
    for (const char* locale : {"en", "zh-Hans"}) {
        ASSERT_TRUE(Localization::Main().SelectLocale(locale));
        for (const LocalizedString* name : {&UIText::DifficultyNormal, &UIText::DifficultyHard}) {
            const std::optional<std::string> text = name->Resolve();
            // Resolve may give no value, so that is tested before the text is looked at.
            EXPECT_TRUE(text && !text->empty()) << locale << " " << name->key;
        }
    }
    // Compares the names in the locale selected last, zh-Hans, so it has to come before the old
    // one is restored. Two names without a value would be equal and fail as well.
    EXPECT_NE(UIText::DifficultyNormal.Resolve(), UIText::DifficultyHard.Resolve());
    Localization::Main().SelectLocale(selected);
}

TEST_F(DataOnlyShiftTest, TelemetryKeepsItsUploadSettingsInContentAndRecordsNothing) {
    StartGame();
    RunFor(2s);
    const auto& telemetry = Find<BalanceTelemetry>("Balance telemetry");
    EXPECT_EQ(telemetry.uploadKey, "q7Rm42tvkw.H8Jn");
    // The walk yields folders as well as files, so even an empty new subfolder fails the check. A
    // data folder with nothing in it passes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "a run writes nothing else: " << entry.path();
    }
}

}  // namespace
