// What the menus of a shift ask of the scene's save manager: a save now, why it was refused, no more
// saves while the scene runs, and a covered reload into a slot.
#pragma once

#include <string>

class IShiftSaving {
public:
    virtual ~IShiftSaving() = default;
    /// Saves the running shift; false when refused, with the reason in `SaveProblemText`.
    virtual bool TrySave() = 0;
    /// The player-facing reason of the last refusal, in the selected language.
    virtual std::string SaveProblemText() const = 0;
    /// Makes no further save while the shift scene runs, the one of leaving included.
    virtual void SkipSaveOnQuit() = 0;
    virtual void ReloadIntoSlot(int slot) = 0;
};
