// The records that travel on the event bus. Each is a small value, copied on publish.
#pragma once

#include "frame/input/input_hint.h"

#include <cstdint>
#include <string>
#include <vector>

class Interactor;
class IInteractable;
class UIPanel;
struct InteractionOption;

enum class SystemNoticeType : int32_t { Info = 0, Warning = 1 };

struct InteractionFocusChangedEvent {
    Interactor* Source = nullptr;
    IInteractable* Target = nullptr;  ///< Null when nothing is focused.
    std::string TargetName;           ///< Empty when nothing is focused.
    /// The interactor's own list, sorted by priority: valid while the handler runs; copy what you keep.
    const std::vector<InteractionOption>* Options = nullptr;
};

struct InteractionHoldProgressEvent {
    float Progress01 = 0;  ///< 0 to 1; 0 is a real event: no hold runs.
};

struct SystemNoticeEvent {
    std::string Message;
    SystemNoticeType Type = SystemNoticeType::Info;
    float Duration = 0;  ///< Seconds; 0 or less asks for the display's default.
};

struct UIPanelOpenedEvent {
    UIPanel* Panel = nullptr;
};

struct UIPanelClosedEvent {
    UIPanel* Panel = nullptr;
};

/// The rows of the prompt at the centre of the screen, from one owner; no rows clears that owner's prompt.
struct CenterPromptEvent {
    uint64_t OwnerId = 0;  ///< The instance id of the object that shows the prompt.
    std::vector<InputHint> Hints;
    bool Compact = false;  ///< One line, without the hold and locked tags' room.
};
