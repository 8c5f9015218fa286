/*
 * Shows the bound letter in a screen reader that is built on first use and kept hidden between
 * readings. Open fills the texts and joins the modal panels and the focus stack; Hide undoes both.
 * The button and Close go through RequestPutDown, which hides the reader and then calls the
 * hand-off.
 */
#include "progression/letters/desk_document.h"

#include "engine/core/time.h"
#include "frame/loc.h"
#include "frame/panels/paper_ui.h"
#include "frame/panels/ui_focus.h"

#include <algorithm>
#include <cctype>

namespace {
// Empty text counts as blank too. The unsigned char matters, because std::isspace is undefined for
// negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string DeskDocument::DefaultDisplayName() const { return _letter ? Loc::Text(objectName) : Owner().Name(); }

std::string DeskDocument::Prompt() const { return _letter ? Loc::Text(prompt) : std::string(); }

bool DeskDocument::CanInteract() const { return _letter && !IsReading(); }

SceneObject* DeskDocument::FirstSelected() const { return _putDown ? &_putDown->Owner() : nullptr; }

void DeskDocument::Open() {
    if (!CanInteract() || ModalPanels::AnyOpen()) return;
    const std::string text = _letter->BodyText();
    if (IsBlank(text)) return;
    if (!_canvas) Build();
    _heading->SetText(Loc::Text(_letter->title));
    _body->SetText(text);
    _sender->SetText(Loc::Text(_letter->sender));
    const std::string caption = Loc::Text(closeHint);
    PaperUI::LabelOf(*_putDown)->SetText(caption.empty() ? "Put down" : caption);
    if (!directiveFont.empty()) {
        for (Text* printed : {_heading, _body, _sender, PaperUI::LabelOf(*_putDown)}) printed->SetFont(directiveFont);
    }
    _canvas->SetActive(true);
    _phase = Phase::Read;
    // RequestPutDown compares this, so the press that opened the reader cannot also close it in
    // the same frame.
    _openedFrame = Time::FrameCount();
    ModalPanels::Register(this);
    UIFocus::Push(this);
}

void DeskDocument::RequestPutDown() {
    if (!IsReading() || Time::FrameCount() == _openedFrame) return;
    // Hidden first, so the hand-off already finds IsReading false.
    Hide();
    if (_handOff) _handOff();
}

void DeskDocument::Hide() {
    _phase = Phase::Idle;
    if (_canvas) _canvas->SetActive(false);
    ModalPanels::Unregister(this);
    UIFocus::Pop(this);
}

void DeskDocument::Disabled() {
    // Tests the phase and not IsReading, so the reader is hidden even if its letter was unbound
    // meanwhile. The hand-off is not called.
    if (_phase == Phase::Read) Hide();
}

void DeskDocument::Destroyed() {
    ModalPanels::Unregister(this);
    UIFocus::Pop(this);
}

// Reading implies that Build has run, since only Open sets Phase::Read, after building.
std::string DeskDocument::ShownHeading() const { return IsReading() ? _heading->GetText() : std::string(); }

std::string DeskDocument::ShownBody() const { return IsReading() ? _body->GetText() : std::string(); }

void DeskDocument::Build() {
    SceneObject& canvas = PaperUI::MakeCanvas(Owner(), "Reader", 1100);
    _canvas = &canvas;
    PaperUI::MakePlate(canvas, "Shade", {0, 0, 1, 1}, PaperUI::Veil, true);
    SceneObject& box = PaperUI::MakeSheet(canvas, "Sheet", {0.18f, 0.08f, 0.64f, 0.84f}, "ui/sheet").Owner();
    // Everything keeps clear of the sheet's inner frame, the button's red selection frame included.
    _heading = &PaperUI::MakeText(box, "Heading", {0.05f, 0.85f, 0.90f, 0.11f}, 30, true);
    // In fractions of the sheet the body spans 0.26 to 0.84, between the sender, which ends at
    // 0.25, and the heading, which starts at 0.85.
    _body = &PaperUI::MakeText(box, "Body", {0.05f, 0.26f, 0.90f, 0.58f}, 24, false);
    _body->verticalAlign = TextVerticalAlign::Top;
    _sender = &PaperUI::MakeText(box, "Sender", {0.05f, 0.18f, 0.90f, 0.07f}, 24, false, TextAlign::Right);
    _putDown = &PaperUI::MakeButton(box, "Put down", {0.35f, 0.06f, 0.30f, 0.09f});
    _putDownClick = _putDown->onClick.Subscribe([this] { RequestPutDown(); });
}
