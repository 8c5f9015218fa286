// A folded carpet corner that the player grabs and unfolds; saved like a door. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "frame/input/input_action_reference.h"

#include <string>

class CarpetFold : public Component {
public:
    Ref<MeshRenderer> carpet;  ///< Empty: this object's.
    std::string liftShapeName, layShapeName;
    float reach = 0, grabRadius = 0, slipDistance = 0;  ///< Metres.
    float handSpring = 0, handDamping = 0, curlSpring = 0, curlDamping = 0;
    float settleBelow = 0, settleSpring = 0, settleDamping = 0;
    AssetRef<AudioClip> grabClip, settleClip;
    float volume = 0;
    InputActionReference dragActionRef;
    LocalizedString dragLabel;
    std::string saveKey;
    AUTHORED(CarpetFold, carpet, liftShapeName, layShapeName, reach, grabRadius, slipDistance, handSpring, handDamping,
             curlSpring, curlDamping, settleBelow, settleSpring, settleDamping, grabClip, settleClip, volume,
             dragActionRef, dragLabel, saveKey)
};
