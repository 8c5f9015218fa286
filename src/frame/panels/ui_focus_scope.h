// What a panel or another surface offers the focus stack: the object under which gamepad selection must
// stay, and the control to select when it gains focus.
#pragma once

class SceneObject;

class IUIFocusScope {
public:
    virtual ~IUIFocusScope() = default;
    virtual SceneObject* FocusRoot() const = 0;
    /// May be null.
    virtual SceneObject* FirstSelected() const = 0;
};
