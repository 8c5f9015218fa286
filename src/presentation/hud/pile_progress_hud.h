// The badge of the end-game quota: the share done in its title, done against target on its line, and a
// bar that eases toward the share. It shows while a quota is set and the player has not gone inside.
#pragma once

#include "engine/ui/image.h"
#include "presentation/hud/mail_indicator_hud.h"
#include "progression/story/data_only/ending.h"

#include <string>

class PileProgressHUD : public MailIndicatorHUD {
public:
    Ref<Image> fill;                ///< Filled from 0 to 1.
    Ref<EndGameDirector> director;  ///< Empty: the first one in the scene when the badge starts.
    float pollInterval = 0.25f;     ///< Seconds of real time between polls of the quota.
    float fillRate = 6;             ///< Share of the gap closed per second.
    AUTHORED_EXTENDS(PileProgressHUD, MailIndicatorHUD, fill, director, pollInterval, fillRate)

    int32_t Target() const;
    int32_t Done() const;
    /// The done count last written; -1 while nothing is.
    int32_t ShownDone() const { return _lastShownDone; }

    /// The title's number for `done` of `target`: whole percent, halves to even, but with one decimal
    /// from 99 % up to just short of the whole, so that an unfinished quota never reads 100.
    static std::string Percent(int32_t done, int32_t target, const std::string& culture);

protected:
    bool AtDesk() const override { return false; }
    bool ShouldShow() const override;
    void Refresh() override;
    void Frame() override;

private:
    void Start() override;
    void Fill();

    double _nextPoll = 0;
    int32_t _lastShownDone = -1;
    float _share = 0;
};
