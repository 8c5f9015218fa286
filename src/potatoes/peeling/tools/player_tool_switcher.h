// Chooses what the player carries while walking: the bare hand, which pulls potatoes, or the bucket,
// once it has been bought. The tool keys and the cycle key switch between them while the player walks.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "potatoes/peeling/tools/player_tool.h"

class Player;

class PlayerToolSwitcher : public Component {
public:
    Ref<Player> player;  ///< Empty: the player on this object or a parent.
    Ref<Transform> handModel;
    Ref<Transform> bucketModel;
    PlayerTool startingTool = PlayerTool::Hand;
    AUTHORED(PlayerToolSwitcher, player, handModel, bucketModel, startingTool)

    PlayerTool Current() const { return _current; }
    /// Only the hand and the bucket are accepted. An unavailable tool is refused unless `force`, which
    /// then takes the hand.
    void Select(PlayerTool tool, bool force);
    /// The hand always; the bucket once its upgrade has a level.
    bool IsToolAvailable(PlayerTool tool) const;

    Event<PlayerTool> OnToolChanged;

private:
    void Wake() override;
    void Start() override;
    void Frame() override;

    PlayerTool _current = PlayerTool::Hand;
    bool _applied = false;
};
