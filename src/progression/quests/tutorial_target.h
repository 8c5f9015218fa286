// Named points of the camp that onboarding may light: the sacks, the raw box, the bench, the booth.
// Objectives name them; a gate on the same object may veto one for now.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

class ITutorialTargetGate {
public:
    virtual ~ITutorialTargetGate() = default;
    virtual bool IsTutorialTargetEligible() const = 0;
};

class TutorialTarget : public Component {
public:
    std::string id = "target";
    Ref<Transform> anchor;      ///< Empty: this object.
    float markerHeight = 0.6f;  ///< Metres above the anchor, or above the top of its bounds.
    bool anchorToBounds = true;
    AUTHORED(TutorialTarget, id, anchor, markerHeight, anchorToBounds)

    static const std::vector<TutorialTarget*>& All() { return s_registered; }
    static Event<>& RegistryChanged() { return s_registryChanged; }
    /// The enabled, eligible targets with this id, in the order they were enabled.
    static std::vector<TutorialTarget*> WithId(std::string_view targetId);
    static TutorialTarget* TryGet(std::string_view targetId);

    const std::string& Id() const { return id; }
    Transform& Anchor() const { return anchor ? *anchor : Owner(); }
    bool IsEligible() const;
    /// Where a marker stands: above the anchor's drawn bounds, or above its pivot without any.
    Vec3 MarkerPosition() const;
    void SetId(std::string targetId);

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;

    static inline std::vector<TutorialTarget*> s_registered;
    static inline Event<> s_registryChanged;
    const ITutorialTargetGate* _gate = nullptr;
};
