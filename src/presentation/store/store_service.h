// The store platform's service, kept so that content naming it still loads: the platform is never
// started, and the game language comes from the settings' own rules.
#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>

class StoreService : public Component {
public:
    AUTHORED(StoreService)

    static StoreService* Instance() { return s_instance.Get(); }
    static bool Initialized() { return false; }
    /// The platform's language choice: none, so the settings fall through to their next rule.
    static std::optional<std::string> CurrentGameLocaleCode() { return std::nullopt; }
    /// A start hook before the first scene.
    static void ResetStatics() { s_instance.Reset(); }

private:
    void Wake() override;
    void Destroyed() override;

    static inline Ref<StoreService> s_instance;
};
