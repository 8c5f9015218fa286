// Materials as content: a JSON file that names a shader and gives values for its properties.
//
//     { "shader": "Marvolk/Lit",
//       "properties": { "_BaseColor": "#8a5b38", "_Smoothness": 0.15, "_BaseMap": "textures/timber.png",
//                       "_LightMap": { "texture": "textures/hall_light.png", "srgb": false } },
//       "queue": 2000, "instancing": true }
//
// A float takes a number, a vector [x, y, z, w], a colour [r, g, b(, a)] or "#rrggbb(aa)" in sRGB, a
// texture a content path (a colour image) or an object with "texture" and "srgb". "queue" and
// "instancing" may be left out: the shader's queue and instancing on.
#pragma once

#include "engine/render/material.h"

#include <memory>
#include <string>

namespace MaterialFile {
/// The material of a content path; an AssetError names the file and what is wrong with it: a missing
/// shader or texture, a property the shader lacks, a value of the wrong kind.
std::shared_ptr<Material> Read(const std::string& path);
}  // namespace MaterialFile
