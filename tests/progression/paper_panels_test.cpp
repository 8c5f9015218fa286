// The paper panels that the booth and the desk build in code, at every shape of screen and in both
// languages: nothing they hold runs onto the sheet's frame, and no text of theirs is cut.
#include "engine/ui/text.h"
#include "frame/player/interactor.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_clipboard_page.h"
#include "progression/market/upgrade_terminal.h"
#include "shift_fixture.h"

namespace {
/// Canvas units: the sheet's inner frame lies 8 in from its edge, and a part keeps as much air again.
constexpr float FrameClearance = 16;

class PaperPanelsTest : public ShiftTest {
protected:
    explicit PaperPanelsTest(HostProfile profile = HostProfile::Desktop) : ShiftTest(profile) {}

    UpgradeTerminal& Terminal() { return Find<UpgradeTerminal>("Booth/Booth terminal"); }
    DeskDocument& Directive() { return *TheWorld().Find<LetterClipboardPage>()->GetComponent<DeskDocument>(); }

    /// The texts that are cut or run onto the frame of `sheet`, and the buttons whose red selection frame does.
    std::vector<std::string> Faults(SceneObject& sheet) {
        std::vector<std::string> faults;
        const UiRect inner = Shrunk(sheet.GetComponent<UiBox>()->CanvasRect(), FrameClearance);
        std::vector<Text*> texts;
        sheet.GetComponentsInChildren(texts);
        for (Text* text : texts) {
            if (text->Layout().cut) faults.push_back("cut: " + text->GetText());
            if (!Inside(text->Rect()->CanvasRect(), inner)) faults.push_back("on the frame: " + text->GetText());
        }
        std::vector<Button*> buttons;
        sheet.GetComponentsInChildren(buttons);
        for (Button* button : buttons) {
            SceneObject* mark = button->Owner().Find("Selected");
            const float reach = mark ? mark->GetComponent<UiBox>()->sizeDelta.x / 2 : 0;
            if (!Inside(Shrunk(button->GetComponent<UiBox>()->CanvasRect(), -reach), inner))
                faults.push_back("selection frame on the frame: " + button->Owner().Name());
        }
        return faults;
    }

    /// The faults of the panel on `sheet`, open, at each shape of screen and in both languages.
    void ExpectClearOfItsFrame(SceneObject& sheet, const char* panel) {
        const IVec2 screens[] = {{1280, 720}, {1280, 800}, {2400, 1080}, {960, 720}};
        for (const char* locale : {"en", "zh-Hans"}) {
            Localization::Main().SelectLocale(locale);
            for (IVec2 screen : screens) {
                Engine::Current().SetScreen(screen, 96);
                RunFrames(2);
                EXPECT_EQ(Faults(sheet), std::vector<std::string>{})
                    << panel << ", " << locale << " " << screen.x << "x" << screen.y;
            }
        }
    }

    /// Reads the directive, then opens the market, each checked while it is open.
    void ExpectBothPanelsClearOfTheirFrames() {
        Directive().Open();
        RunFrames(1);
        ASSERT_TRUE(Directive().IsReading());
        ExpectClearOfItsFrame(*Directive().PutDownButton()->Owner().Parent(), "the directive");
        Directive().RequestPutDown();
        CompletePagesThrough(QuestId::Deliver);
        Terminal().OnInteract(*TheWorld().Find<Interactor>());
        RunFrames(1);
        ASSERT_TRUE(Terminal().IsOpen());
        ExpectClearOfItsFrame(*Terminal().CloseButton()->Owner().Parent(), "the market");
    }

    static UiRect Shrunk(const UiRect& rect, float by) {
        return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
    }
    static bool Inside(const UiRect& inner, const UiRect& outer) {
        return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
               inner.x + inner.width <= outer.x + outer.width + 0.01f &&
               inner.y + inner.height <= outer.y + outer.height + 0.01f;
    }
};

class PhonePaperPanelsTest : public PaperPanelsTest {
protected:
    PhonePaperPanelsTest() : PaperPanelsTest(HostProfile::Phone) {}
};
}  // namespace

TEST_F(PaperPanelsTest, TheDirectiveAndTheMarketKeepClearOfTheirSheetsFrames) { ExpectBothPanelsClearOfTheirFrames(); }

TEST_F(PhonePaperPanelsTest, TheDirectiveAndTheMarketKeepClearOfTheirSheetsFramesBesideTheNotch) {
    ExpectBothPanelsClearOfTheirFrames();
}
