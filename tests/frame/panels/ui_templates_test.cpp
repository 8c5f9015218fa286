// The paperwork templates as screens use them: every one builds cleanly, the sheets assembled from
// them keep every text whole in both languages from 16:10 to 20:9, and the selected control shows.
#include "engine/locale/localization.h"
#include "engine/scene/content_files.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_screen.h"
#include "frame/localized_text.h"
#include "support/game_fixture.h"

#include <fstream>
#include <sstream>

namespace {
// Starts the game and builds screens from the templates, either one by one on a bare canvas or as
// whole sheets.
class UiTemplatesTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    // Screen and language are shared by the whole process, and the tests change both, so they are
    // put back here.
    void TearDown() override {
        UiScreen::Set({1280, 720}, 0, {});
        Localization::Main().SelectLocale("zh-Hans");
    }

    // The method's name hides the engine's class inside the fixture, which is why the component is
    // written `::Canvas` throughout.
    SceneObject* Canvas() {
        SceneObject& root = TheWorld().CreateObject("Canvas");
        root.AddComponent<UiBox>();
        root.AddComponent<::Canvas>();
        root.AddComponent<UiEventRouter>();
        return &root;
    }

    /// A sheet of the screenshot tool: screens assembled from the templates.
    SceneObject* Sheet(const std::string& name) {
        // Sheets are read from disk next to the content folder. A file that cannot be opened gives
        // empty text, so the path is printed with the parse error to show which sheet was meant.
        const auto path = ContentFiles::Root().parent_path() / "tools/ui_shots/sheets" / (name + ".json");
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        ContentValue root = ContentValue::Parse(text.str(), error);
        EXPECT_EQ(error, "") << path;
        return Templates::Instantiate(Template(path.string(), std::move(root)));
    }
};

// Each of the four edges may stick out by 0.01, so that rounding in the layout does not fail a
// text that fits exactly.
bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
           inner.x + inner.width <= outer.x + outer.width + 0.01f &&
           inner.y + inner.height <= outer.y + outer.height + 0.01f;
}
}  // namespace

TEST_F(UiTemplatesTest, EveryTemplateBuildsWithItsSpritesAndNoErrors) {
    SceneObject* canvas = Canvas();
    for (const char* name : {"ui/panel", "ui/heading", "ui/button", "ui/row", "ui/slider", "ui/toggle", "ui/tab"}) {
        std::string error;
        AssetRef<Template> made = Templates::Load(name, error);
        ASSERT_TRUE(made) << error;
        SceneObject* object = Templates::Instantiate(*made, canvas);
        ASSERT_NE(object, nullptr) << name;
        std::vector<Image*> images;
        // Inactive images are asked for too, since a mark that is hidden at first, such as the
        // selection frame, needs its sprite as well.
        object->GetComponentsInChildren(images, true);
        for (const Image* image : images)
            EXPECT_TRUE(image->sprite) << name << ": " << image->Owner().Name() << " has no sprite";
    }
    // Checked once after all templates are built, so a problem logged by an earlier one still
    // fails the test.
    EXPECT_EQ(log.Problems(), std::vector<std::string>{});
}

TEST_F(UiTemplatesTest, SheetTextsStayWholeInBothLanguagesFromSixteenByTenToTwentyByNine) {
    // These are 16:9, 16:10 and 20:9. With two sheets and two languages that makes twelve screens.
    const IVec2 screens[] = {{1280, 720}, {1280, 800}, {2400, 1080}};
    for (const char* sheet : {"pause", "settings"}) {
        for (const char* locale : {"en", "zh-Hans"}) {
            for (IVec2 screen : screens) {
                // Screen and language are set before the sheet is built, so its first layout
                // already uses them.
                UiScreen::Set(screen, 0, {});
                Localization::Main().SelectLocale(locale);
                SceneObject* root = Sheet(sheet);
                ASSERT_NE(root, nullptr);
                // One frame lets the layout settle before texts are measured.
                RunFrames(1);
                const std::string where = fmt::format("{} {} {}x{}", sheet, locale, screen.x, screen.y);
                const ::Canvas& canvas = *root->GetComponent<::Canvas>();
                // The bounds are in canvas units, as are the rectangles compared with them; screen
                // pixels would be wrong wherever the canvas is scaled.
                const UiRect area{0, 0, canvas.CanvasSize().x, canvas.CanvasSize().y};
                std::vector<Text*> texts;
                root->GetComponentsInChildren(texts);
                for (Text* text : texts) {
                    EXPECT_FALSE(text->GetText().empty()) << where << ": " << text->Owner().Name();
                    // A text can lie inside the canvas and still be cut by its own box, so both
                    // are checked.
                    EXPECT_FALSE(text->Layout().cut) << where << ": " << text->GetText();
                    EXPECT_TRUE(Inside(text->Rect()->CanvasRect(), area)) << where << ": " << text->GetText();
                }
                // The sheet is removed and a frame run, so that sheets do not pile up from one
                // round to the next.
                TheWorld().Destroy(*root);
                RunFrames(1);
            }
        }
    }
    EXPECT_EQ(log.Problems(), std::vector<std::string>{});
}

TEST_F(UiTemplatesTest, ControlsShowSelectionValueAndStateAndLabelsFollowTheLanguage) {
    Localization::Main().SelectLocale("en");
    SceneObject* root = Sheet("settings");
    ASSERT_NE(root, nullptr);
    RunFrames(1);
    SceneObject* back = root->Find("Settings/Back");
    ASSERT_NE(back, nullptr);
    SceneObject* mark = back->Find("Selected");
    EXPECT_FALSE(mark->ActiveSelf());
    // No frame runs between selecting and checking, so the mark has to follow the selection within
    // the call.
    UiEventRouter::Current()->SetSelected(back);
    EXPECT_TRUE(mark->ActiveSelf()) << "the selected control wears its red frame";
    UiEventRouter::Current()->SetSelected(nullptr);
    EXPECT_FALSE(mark->ActiveSelf());

    auto& slider = *root->Find("Settings/HUD size/Slider")->GetComponent<Slider>();
    // This value brings the fill's right anchor to 1, a bar filled over its whole width.
    slider.SetValue(1.5f);
    EXPECT_EQ(slider.fillRect->anchorMax.x, 1);
    auto& toggle = *root->Find("Settings/Input hints/Toggle")->GetComponent<Toggle>();
    toggle.SetIsOn(false);
    EXPECT_FALSE(toggle.checkMark->ActiveSelf());

    Text& label = *back->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "Back");
    // The label is already on screen when the language changes, and it has to take the new text at
    // once, without being rebuilt or waiting for a frame.
    Localization::Main().SelectLocale("zh-Hans");
    EXPECT_EQ(label.GetText(), "返回");
}
