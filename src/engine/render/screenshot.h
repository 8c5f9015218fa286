// Pictures of what was drawn, written as PNG.
#pragma once

#include "engine/render/renderer.h"

#include <string>

namespace Screenshot {
/// Writes 8-bit RGBA rows from the bottom as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const RenderImage& image);
}  // namespace Screenshot
