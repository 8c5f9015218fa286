// The registry of surfaces that can be open over gameplay: menus, the desk document, the booth, the touch
// layer. Gameplay asks it whether one is open; escape and cancel ask it to close the newest.
#pragma once

#include <vector>

class IModalPanel {
public:
    virtual ~IModalPanel() = default;
    virtual bool IsOpen() const = 0;
    /// Closes the surface, if it agrees to close.
    virtual void Close() = 0;
};

class ModalPanels {
public:
    static bool AnyOpen() { return AnyOpenExcept(nullptr); }
    /// Walks from the most recently registered surface, dropping destroyed ones on the way.
    static bool AnyOpenExcept(const IModalPanel* except);
    /// Appends a live surface that is not listed yet.
    static void Register(IModalPanel* panel);
    static void Unregister(IModalPanel* panel);
    /// Closes the most recently registered surface that is open; says whether one was found, even when
    /// it refused to close.
    static bool CloseFirstOpen();
    /// False for null and for a component that has been destroyed.
    static bool IsAlive(const IModalPanel* panel);
    static size_t Count();

private:
    struct Entry;
    static std::vector<Entry>& Panels();
};
