// A letter lying at a desk, as the player uses it: aimed at, opened in a reader over the game, and put
// down with the reader's button or the back action, which hands the page back to whoever laid it there.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "frame/interaction.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus_scope.h"
#include "progression/letters/data_only/letter_road.h"
#include "progression/letters/letter_definition.h"

#include <functional>

class Button;
class Text;

class DeskDocument : public InteractableBehaviour, public IModalPanel, public IUIFocusScope {
public:
    static constexpr std::string_view HintGroupId = "desk_document";
    enum class Phase : int32_t { Idle = 0, Lift = 1, Read = 2, PutDown = 3, Arrive = 4 };

    Ref<LetterSheet> sheet;  ///< The printed sheet of a reader that lifts it; the reader here draws on the screen.
    LocalizedString title, subtitle, body, closing, signature;  ///< The document's own print, unused by the reader.
    LocalizedString objectName;                                 ///< The name shown while a letter is bound.
    LocalizedString prompt;     ///< The verb offered while a letter is bound; empty offers nothing.
    LocalizedString closeHint;  ///< The reader's button; empty reads "Put down".
    InputActionReference closeHintAction, closePadHintAction;
    Vec3 readOffset{0, 0, 0};  ///< Metres in camera space, for a reader that lifts the sheet.
    float liftSeconds = 0, putDownSeconds = 0;
    AssetRef<AudioClipContainer> pickUpSound, putDownSound;
    float choiceDelay = 0;
    std::string boardKey;
    int32_t boardSlot = 0;
    std::string directiveFont;  ///< The reader's font family; empty: the paper panels' own.
    AUTHORED_EXTENDS(DeskDocument, InteractableBehaviour, sheet, title, subtitle, body, closing, signature, objectName,
                     prompt, closeHint, closeHintAction, closePadHintAction, readOffset, liftSeconds, putDownSeconds,
                     pickUpSound, putDownSound, choiceDelay, boardKey, boardSlot, directiveFont)

    void BindLetter(const LetterDefinition* letter) { _letter = letter; }
    /// Called when the reader is put down.
    void SetHandOff(std::function<void()> handOff) { _handOff = std::move(handOff); }
    const LetterDefinition* Letter() const { return _letter; }

    bool IsReading() const { return _letter && _phase == Phase::Read; }
    /// Opens the reader; nothing while another surface is open or the letter has no words.
    void Open();
    /// Puts the letter down; ignored in the frame the reader opened, before it was ever drawn.
    void RequestPutDown();
    /// The texts on the reader now, for whoever checks what the player reads.
    std::string ShownHeading() const;
    std::string ShownBody() const;
    Button* PutDownButton() const { return _putDown; }

    std::string DefaultDisplayName() const override;
    std::string Prompt() const override;
    bool CanInteract() const override;
    void OnInteract(Interactor&) override { Open(); }

    bool IsOpen() const override { return IsReading(); }
    void Close() override { RequestPutDown(); }
    SceneObject* FocusRoot() const override { return _canvas.Get(); }
    SceneObject* FirstSelected() const override;

private:
    void Disabled() override;
    void Destroyed() override;
    void Build();
    void Hide();

    const LetterDefinition* _letter = nullptr;
    std::function<void()> _handOff;
    Phase _phase = Phase::Idle;
    int64_t _openedFrame = -1;
    Ref<SceneObject> _canvas;
    Text *_heading = nullptr, *_body = nullptr, *_sender = nullptr;
    Button* _putDown = nullptr;
    Subscription _putDownClick;
};
