#include "engine/render/screenshot.h"

#include <stb_image_write.h>

namespace Screenshot {
bool WritePng(const std::string& path, const RenderImage& image) {
    if (image.rgba.empty()) return false;
    // PNG rows go from the top.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), image.size.x, image.size.y, 4, image.rgba.data(), image.size.x * 4) != 0;
}
}  // namespace Screenshot
