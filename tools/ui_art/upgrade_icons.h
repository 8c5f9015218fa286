// The market's pictures of its upgrades, one badge each: an ink-ringed paper stamp with the thing drawn in
// ink and a little colour, so that a row can be told at a glance before its text is read.
#pragma once

#include "pixmap.h"

namespace UiArt::UpgradeIcons {
void Knife(Pixmap& art);
void Carrying(Pixmap& art);
void Bucket(Pixmap& art);
void CleanThreshold(Pixmap& art);
void ChannelFlow(Pixmap& art);
}  // namespace UiArt::UpgradeIcons
