/*
 * Keeps one process-wide list of surfaces in order of registration and walks it from the newest
 * end. The list does not own the surfaces. A destroyed component is noticed through its handle and
 * dropped during a walk; any other surface must be unregistered before it dies, as its raw pointer
 * cannot tell.
 */
#include "frame/modal_panels.h"

#include "engine/scene/component.h"

#include <algorithm>

/// A surface and, when it is a component, a handle that notices its destruction.
struct ModalPanels::Entry {
    IModalPanel* panel;
    Ref<Component> component;
    // Tells a handle that is null because the surface never was a component from one whose
    // component is gone.
    bool isComponent;

    bool Alive() const { return panel && (!isComponent || component.Get() != nullptr); }
};

std::vector<ModalPanels::Entry>& ModalPanels::Panels() {
    static std::vector<Entry> panels;
    return panels;
}

bool ModalPanels::IsAlive(const IModalPanel* panel) {
    if (!panel) return false;
    for (const Entry& entry : Panels()) {
        if (entry.panel == panel) return entry.Alive();
    }
    // A surface that is not listed is as alive as the caller's pointer to it.
    return true;
}

bool ModalPanels::AnyOpenExcept(const IModalPanel* except) {
    auto& panels = Panels();
    // Counting down keeps the erase harmless: it shifts only entries already visited.
    for (size_t i = panels.size(); i-- > 0;) {
        if (!panels[i].Alive()) {
            panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (panels[i].panel != except && panels[i].panel->IsOpen()) return true;
    }
    return false;
}

void ModalPanels::Register(IModalPanel* panel) {
    if (!IsAlive(panel)) return;
    auto& panels = Panels();
    if (std::any_of(panels.begin(), panels.end(), [&](const Entry& entry) { return entry.panel == panel; })) return;
    auto* component = dynamic_cast<Component*>(panel);
    panels.push_back({panel, Ref<Component>(component), component != nullptr});
}

void ModalPanels::Unregister(IModalPanel* panel) {
    auto& panels = Panels();
    // Compares addresses without touching the surface, so a destroyed one can still be removed.
    const auto it =
        std::find_if(panels.begin(), panels.end(), [&](const Entry& entry) { return entry.panel == panel; });
    if (it != panels.end()) panels.erase(it);
}

bool ModalPanels::CloseFirstOpen() {
    auto& panels = Panels();
    for (size_t i = panels.size(); i-- > 0;) {
        if (!panels[i].Alive()) {
            panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (panels[i].panel->IsOpen()) {
            panels[i].panel->Close();
            // Returning at once ends the walk, so it does not matter if Close changed the list.
            return true;
        }
    }
    return false;
}
// May include destroyed surfaces that no walk has dropped yet.
size_t ModalPanels::Count() { return Panels().size(); }
