// The camp's paperwork and painted signs, all on one texture: the duty rota, the camp orders and the quota
// chart pinned in the office, the standard of a clean potato by the bench, and the stencilled boards that
// name the way to the hall, the yard, the booth and the hatch. Each sheet is in English and Chinese.
#pragma once

#include "textures.h"

namespace NoticeSheets {
inline constexpr int Size = 1024;

enum class Sheet { Rota, Orders, Quota, Standard, HallSign, YardSign, BoothSign, HatchSign, TerminalSign, Count };

/// Where `sheet` lies on the texture, as texture coordinates: (u, v) of its bottom left and top right.
Vec4 Area(Sheet sheet);
/// Paints every sheet; false when the fonts are missing, so that no notice goes out blank.
bool Paint(Image& image);
}  // namespace NoticeSheets
