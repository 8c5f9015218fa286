// The badge that shows while a villagers' crate is out and nobody has found it yet.
#pragma once

#include "presentation/hud/mail_indicator_hud.h"

class VillagerIndicatorHUD : public MailIndicatorHUD {
public:
    VillagerIndicatorHUD();
    AUTHORED_EXTENDS(VillagerIndicatorHUD, MailIndicatorHUD)

protected:
    bool AtDesk() const override { return false; }
    bool ShouldShow() const override;
};
