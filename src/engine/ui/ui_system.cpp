/*
 * Each run first brings every canvas up to date, so that pointer events and drawing both find
 * current canvases; the phase then picks which of the two happens, if either.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_screen.h"

#include <algorithm>

UiSystem::UiSystem(InputSystem& input) : _input(input) { s_current = this; }

UiSystem::~UiSystem() {
    // A system created later has taken the slot over and must stay current.
    if (s_current == this) s_current = nullptr;
}

std::vector<Canvas*> UiSystem::SortedCanvases() {
    std::vector<Canvas*> canvases = Canvas::All();
    // Stability keeps canvases of equal order as Canvas::All lists them: orders 1, 0, 1 become 0
    // and then the two 1s, unswapped.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void UiSystem::UpdateCanvases() {
    FontLibrary::Main().Trim();
    for (Canvas* canvas : Canvas::All()) canvas->Update();
}

void UiSystem::Run(SystemPhase phase) {
    UpdateCanvases();
    if (phase == SystemPhase::PointerInput) {
        if (UiEventRouter* events = UiEventRouter::Current()) events->Process(!(_pointerBlocked && _pointerBlocked()));
    } else if (phase == SystemPhase::Draw && _drawer) {
        _drawer->Draw(SortedCanvases(), UiScreen::Size(), _worldView ? &*_worldView : nullptr);
    }
}
