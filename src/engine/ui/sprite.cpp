/*
 * Loads pictures, packs them into the shared atlas and maps sprite pixels to texture coordinates.
 * Load reads the image, then the optional settings, and hands both to Create, which takes a region
 * and copies the pixels into it. Each sprite owns its region until its destructor releases it,
 * which is why sprites cannot be copied.
 */
#include "engine/ui/sprite.h"

#include "engine/scene/content_files.h"

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include <fstream>

std::shared_ptr<Sprite> Sprite::Create(const UiImageData& image, UiEdges border, float pixelsPerUnit) {
    const AtlasRegion region = UiAtlas::Main().Allocate(image.size);
    // A region of zero width means that the atlas gave no room.
    if (region.size.x == 0) return nullptr;
    UiAtlas::Main().Write(region, image.rgba);
    auto sprite = std::make_shared<Sprite>();
    sprite->_region = region;
    sprite->_border = border;
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

Sprite::~Sprite() { UiAtlas::Main().Release(_region); }

bool Sprite::ReadImage(const std::string& contentPath, UiImageData& image, std::string& error) {
    const std::string file = ContentFiles::Resolve(contentPath).string();
    int width = 0, height = 0, channels = 0;
    // The flip is a setting of stb_image itself, so it is set before the load to get rows from the
    // bottom.
    stbi_set_flip_vertically_on_load(1);
    // Asking for 4 channels gives RGBA whatever the file holds; `channels` merely reports the
    // file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = fmt::format("the image '{}' cannot be read: {}", contentPath, stbi_failure_reason());
        return false;
    }
    image.size = {width, height};
    image.rgba.assign(pixels, pixels + size_t(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, std::string& error) {
    UiImageData image;
    if (!ReadImage(path + ".png", image, error)) return nullptr;
    UiEdges border;
    float pixelsPerUnit = 100;
    std::string text, ignored;
    // Settings are optional: when they cannot be read the defaults stand and the reason is
    // dropped.
    if (ContentFiles::ReadText(path + ".json", text, ignored)) {
        // With exceptions off, bad JSON comes back as a discarded value.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            error = fmt::format("the sprite settings '{}.json' are not a JSON object", path);
            return nullptr;
        }
        if (const auto b = json.find("border"); b != json.end() && b->is_array() && b->size() == 4) {
            border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
        }
        pixelsPerUnit = json.value("pixelsPerUnit", 100.0f);
    }
    auto sprite = Create(image, border, pixelsPerUnit);
    if (!sprite) error = fmt::format("the image '{}' is too large for the interface atlas", path);
    return sprite;
}

Vec2 Sprite::UvAt(Vec2 pixel) const {
    // Pixel 16 of a 64 wide sprite is a quarter of the way across; the floor of 1 avoids dividing
    // by an empty size.
    const Vec2 t = pixel / Vec2(glm::max(_region.size, IVec2(1)));
    return _region.uvMin + (_region.uvMax - _region.uvMin) * t;
}
