/*
 * Makes textures from image files, from bytes in memory or from a small table of single colours.
 * Load looks in a cache of weak pointers and falls back to Decode, so a file's texture lives only
 * as long as someone holds it. Builtin keeps strong pointers instead, so its textures stay for the
 * whole run.
 */
#include "engine/render/texture.h"

#include "engine/render/asset_path.h"
#include "engine/render/resource_ids.h"

#include <stb_image.h>

#include <fstream>
#include <iterator>
#include <map>

namespace {
// The flag is part of the key because one image read as colour and as data makes two different
// textures. The map is built at first use, so it does not depend on the order in which statics are
// initialized.
std::map<std::pair<std::string, bool>, std::weak_ptr<Texture>>& Loaded() {
    static std::map<std::pair<std::string, bool>, std::weak_ptr<Texture>> loaded;
    return loaded;
}
}  // namespace

Texture::Texture(std::string name, IVec2 size, std::vector<uint8_t> rgba, bool srgb)
    : _id(ResourceIds::Next()), _name(std::move(name)), _size(size), _pixels(std::move(rgba)), _srgb(srgb) {}

Texture::~Texture() { ResourceIds::NoteReleased(_id); }

std::shared_ptr<Texture> Texture::Decode(const std::string& name, const uint8_t* bytes, size_t size, bool srgb) {
    int width = 0, height = 0, channels = 0;
    // Images store their top row first; textures are kept from the bottom row up.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 asks for RGBA whatever the file holds, so a 2 × 2 image always yields 16 bytes.
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) throw AssetError(fmt::format("texture \"{}\" cannot be decoded: {}", name, stbi_failure_reason()));
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(name, IVec2(width, height), std::move(rgba), srgb);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, bool srgb) {
    // Adds an empty entry for a new key. Locking fails for that as for an expired texture, and
    // both go on to load.
    auto& cached = Loaded()[{path, srgb}];
    if (auto texture = cached.lock()) return texture;
    const auto file = AssetPath::Resolve(path, "texture");
    std::ifstream stream(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    auto texture = Decode(path, bytes.data(), bytes.size(), srgb);
    // Reached only after a successful decode, so a failed load leaves the entry empty and the next
    // call tries again.
    cached = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Builtin(const std::string& name) {
    static const std::map<std::string, std::array<uint8_t, 4>> colours{{"white", {255, 255, 255, 255}},
                                                                       {"black", {0, 0, 0, 255}},
                                                                       {"grey", {128, 128, 128, 255}},
                                                                       {"normal", {128, 128, 255, 255}}};
    static std::map<std::string, std::shared_ptr<Texture>> made;
    auto& texture = made[name];
    if (!texture) {
        const auto found = colours.find(name);
        // An unknown name gets a white pixel, kept under the name asked for.
        const auto& rgba = found != colours.end() ? found->second : colours.at("white");
        texture = std::make_shared<Texture>(name, IVec2(1, 1), std::vector<uint8_t>(rgba.begin(), rgba.end()),
                                            name != "normal");
        texture->SetMipmaps(false);
    }
    return texture;
}
