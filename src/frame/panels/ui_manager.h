// The scene's panel registry: panels by type, the history of panels shown through it, and what escape
// and the gamepad's cancel button mean.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

class InputAction;
class UIPanel;
class IModalPanel;

class UIManager : public Component {
public:
    Ref<UIPanel> pausePanel;  ///< Shown by escape when nothing else takes it.
    AUTHORED(UIManager, pausePanel)

    static UIManager* Instance() { return s_instance.Get(); }

    bool IsAnyOpen();
    void RegisterPanel(UIPanel& panel);
    void UnregisterPanel(UIPanel& panel);
    void NotifyClosed(UIPanel& panel);
    void Push(UIPanel* panel);
    bool GoBack();
    /// Opens a panel and puts it on top of the history when it opened.
    UIPanel* Show(UIPanel* panel);
    void HandleEscape();
    const std::vector<Ref<UIPanel>>& History() const { return _history; }

    template <typename T>
    T* TryGet();
    template <typename T>
    T* Show() {
        return static_cast<T*>(Show(TryGet<T>()));
    }
    template <typename T>
    void Hide();
    template <typename T>
    bool IsShowing();

private:
    void Wake() override;
    void Start() override;
    void Destroyed() override;
    void PruneClosed();
    void OnCancelPerformed(bool fromGamepad);

    static inline Ref<UIManager> s_instance;
    std::unordered_map<std::type_index, Ref<UIPanel>> _panels;
    std::vector<Ref<UIPanel>> _history;
    Subscription _cancel;
};

#include "engine/scene/world.h"
#include "frame/panels/ui_panel.h"

template <typename T>
T* UIManager::TryGet() {
    const auto found = _panels.find(typeid(T));
    if (found != _panels.end() && found->second) return static_cast<T*>(found->second.Get());
    T* panel = World::Current().Find<T>(true);
    if (panel) RegisterPanel(*panel);
    return panel;
}

template <typename T>
void UIManager::Hide() {
    if (T* panel = TryGet<T>()) panel->Close();
}

template <typename T>
bool UIManager::IsShowing() {
    T* panel = TryGet<T>();
    return panel && panel->IsOpen();
}
