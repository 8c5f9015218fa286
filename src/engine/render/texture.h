// Images for materials, kept as 8-bit RGBA in the computer's memory until the renderer uploads them.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    /// `rgba` holds size.x × size.y pixels, rows from the bottom. Colour textures (`srgb`) are decoded
    /// to linear light when sampled; data textures (normals, masks) are read as they are.
    Texture(std::string name, IVec2 size, std::vector<uint8_t> rgba, bool srgb = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A PNG (or other image) by path under the asset roots, loaded once and shared; an AssetError
    /// names a missing or unreadable file.
    static std::shared_ptr<Texture> Load(const std::string& path, bool srgb = true);
    /// A texture decoded from an image file's bytes, e.g. one embedded in a model.
    static std::shared_ptr<Texture> Decode(const std::string& name, const uint8_t* bytes, size_t size, bool srgb);
    /// One-pixel textures that properties fall back to: "white", "black", "grey" and "normal".
    static std::shared_ptr<Texture> Builtin(const std::string& name);

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }
    const std::string& Name() const { return _name; }
    IVec2 Size() const { return _size; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    bool IsSrgb() const { return _srgb; }
    bool Mipmaps() const { return _mipmaps; }
    void SetMipmaps(bool on) { _mipmaps = on, ++_version; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap, ++_version; }

private:
    uint64_t _id;
    uint32_t _version = 1;
    std::string _name;
    IVec2 _size{};
    std::vector<uint8_t> _pixels;
    bool _srgb = true;
    bool _mipmaps = true;
    TextureWrap _wrap = TextureWrap::Repeat;
};
