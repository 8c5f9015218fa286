// The base of every menu panel: opens and closes with an optional transition, announces both on the
// event bus, registers as a modal surface when asked, and becomes the top gamepad focus scope once its
// show transition has finished.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus_scope.h"

class IUITransition;

class UIPanel : public Component, public IModalPanel, public IUIFocusScope {
public:
    Ref<Component> transitionBehaviour;  ///< A component on this object that is an `IUITransition`.
    bool startHidden = false;
    bool registerAsModal = false;
    Ref<Selectable> firstSelected;  ///< Empty: the first usable control under the panel.
    AUTHORED(UIPanel, transitionBehaviour, startHidden, registerAsModal, firstSelected)

    void Open();
    void Close() override;
    bool IsOpen() const override { return _isOpen; }
    bool IsTransitioning() const { return _isTransitioning; }
    UiBox* Rect() const { return _rect.Get(); }
    UiGroup* Group() const { return _canvasGroup.Get(); }

    SceneObject* FocusRoot() const override { return &Owner(); }
    SceneObject* FirstSelected() const override { return FirstSelectedControl(); }
    virtual SceneObject* FirstSelectedControl() const;
    /// A panel may refuse to close, for instance to close an inner prompt first.
    virtual bool CanClose() { return true; }
    /// The pause, journal, leaderboard and save-slot panels answer true: on the phone their buttons get
    /// the touch skin each time they finish showing.
    virtual bool WearsPhoneSkin() const { return false; }

protected:
    void Wake() override;
    void Start() override;
    void Destroyed() override;
    virtual void OnShowStarted() {}
    virtual void OnShowCompleted() {}
    virtual void OnHideStarted() {}
    virtual void OnHideCompleted() {}
    /// On the phone, a panel that wears the skin gives it at once to the buttons of a view it has just
    /// shown inside itself (a prompt over its list), as its own buttons got it when it finished showing.
    void SkinShownButtons();

private:
    /// Whether this panel wears the phone's skin in this game: it asks for it and the host is a phone.
    bool SkinnedHere() const;
    void CompleteShow();
    void CompleteHide();
    void SnapVisible();
    void SnapHidden();
    void SetLive(bool live);

    Ref<UiBox> _rect;
    Ref<UiGroup> _canvasGroup;
    IUITransition* _transition = nullptr;
    bool _isOpen = false;
    bool _isTransitioning = false;
};
