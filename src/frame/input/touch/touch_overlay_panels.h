// The panels of the touch layer: the help button with its instructions (from which the layout editor
// opens) and the quest journal. Each hides the controls while it shows. The journal is a dark touch panel
// on a phone and a sheet of the camp's paperwork on the desktop.
#pragma once

#include "engine/core/event.h"
#include "frame/input/touch/touch_shift_link.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class SceneObject;
class Sprite;
class Text;
struct TouchLabels;

class TouchOverlayPanels {
public:
    struct Actions {
        std::function<void()> openHelp, close, beginEdit;
    };
    /// `paper`: the journal in the desktop's paperwork look.
    void Build(SceneObject& controls, SceneObject& safeArea, std::shared_ptr<Sprite> capsule, TouchLabels& labels,
               const Actions& actions, bool paper);

    bool HelpOpen() const;
    bool JournalOpen() const;
    void ShowHelp(bool shown);
    void ShowJournal(bool shown, bool chinese);
    void RefreshJournal(bool chinese);
    void SetLanguage(bool chinese);
    const Text* JournalText() const { return _journalText; }
    /// The help button, which sits among the controls.
    const SceneObject* HelpButton() const { return _helpButton; }

    static std::string Journal(const std::optional<TouchJournalPage>& page, bool chinese);
    static std::string_view Help(bool chinese);

private:
    void BuildTouchJournal(SceneObject& safeArea, std::shared_ptr<Sprite> capsule, TouchLabels& labels,
                           const Actions& actions);
    void BuildPaperJournal(SceneObject& safeArea, TouchLabels& labels, const Actions& actions);

    SceneObject *_helpPanel = nullptr, *_journalPanel = nullptr, *_helpButton = nullptr;
    Text *_helpText = nullptr, *_journalText = nullptr;
    Subscriptions _clicks;
};
