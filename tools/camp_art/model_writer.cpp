/*
 * Turns built meshes into a glTF model in memory and writes it out as one file. WriteModel keeps a
 * table of material numbers beside the model and hands both to AddMesh for one mesh after another.
 * AddMesh stores the vertices once, then adds a primitive for each material and ground square,
 * with triangles from Squares and a material from Material. Meshes share the materials through the
 * table, so it belongs to one model and must not be reused for another.
 */
#include "model_writer.h"

#include "shared/gltf_writing.h"

#include <tiny_gltf.h>

#include <cmath>
#include <map>

namespace {
// LookOf takes a row by the number of its Paint, so the rows must stand in the order of the enum.
// A null texture leaves the plain colour. The name goes into the model and need not be unique: the
// last row repeats PaintedSteel.
const PaintLook Looks[] = {
    {"Timber", "timber.png", {1, 1, 1}, 0.85f, {0, 0, 0}},
    {"TimberDark", "timber.png", {0.62f, 0.55f, 0.50f}, 0.8f, {0, 0, 0}},
    {"Boards", "boards.png", {1, 1, 1}, 0.8f, {0, 0, 0}},
    {"Concrete", "concrete.png", {1, 1, 1}, 0.9f, {0, 0, 0}},
    {"Plaster", "plaster.png", {1, 1, 1}, 0.95f, {0, 0, 0}},
    {"Snow", "snow.png", {1, 1, 1}, 0.6f, {0, 0, 0}},
    {"Enamel", "enamel.png", {1, 1, 1}, 0.25f, {0, 0, 0}},
    {"Iron", "iron.png", {1, 1, 1}, 0.55f, {0, 0, 0}},
    {"PaintedSteel", "painted.png", {0.30f, 0.42f, 0.36f}, 0.5f, {0, 0, 0}},
    {"Sackcloth", "sackcloth.png", {1, 1, 1}, 0.95f, {0, 0, 0}},
    {"Bark", "bark.png", {1, 1, 1}, 0.95f, {0, 0, 0}},
    {"Needles", "needles.png", {1, 1, 1}, 0.9f, {0, 0, 0}},
    {"Paper", "paper.png", {1, 1, 1}, 0.9f, {0, 0, 0}},
    // The terminal's screen: dark glass with its menu lit in green, and the faint glow of a valve display
    // left on.
    {"Glass", "screen.png", {1, 1, 1}, 0.1f, {0.04f, 0.1f, 0.06f}},
    {"LampGlow", nullptr, {1.0f, 0.85f, 0.6f}, 0.3f, {1.0f, 0.72f, 0.40f}},
    {"Water", nullptr, {0.16f, 0.26f, 0.30f}, 0.05f, {0, 0, 0}},
    {"Stencil", nullptr, {0.62f, 0.12f, 0.09f}, 0.7f, {0, 0, 0}},
    {"Heap", "heap.png", {1, 1, 1}, 0.8f, {0, 0, 0}},
    {"Galvanised", "galvanised.png", {1, 1, 1}, 0.45f, {0, 0, 0}},
    {"Notices", "notices.png", {1, 1, 1}, 0.9f, {0, 0, 0}},
    // A stove's fire seen through its door: deep orange coals, not a lamp's white.
    {"Embers", nullptr, {0.35f, 0.1f, 0.04f}, 0.6f, {0.85f, 0.3f, 0.07f}},
    // The shutters' slats: the same painted steel, by the name the phone's cap on its gloss looks for, with
    // the slats in its texture.
    {"PaintedSteel", "shutter.png", {0.30f, 0.42f, 0.36f}, 0.5f, {0, 0, 0}},
};
// Compares the counts alone: a forgotten row stops the build, but two rows in the wrong order
// still compile.
static_assert(std::size(Looks) == static_cast<size_t>(Paint::Count));

// sRGB to linear, as glTF wants its factors: a straight line up to 0.04045 and a power curve above
// it. 0.62 comes out as about 0.34, while 0 and 1 stay as they are.
double Linear(float srgb) { return srgb <= 0.04045f ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4); }

// Gives the number of a paint's material in the model, adding the material on the first call.
// `made` has a slot for each paint, -1 until then, held by reference so that the return below
// fills it.
int Material(tinygltf::Model& model, Paint paint, std::vector<int>& made) {
    int& index = made[static_cast<size_t>(paint)];
    if (index >= 0) return index;
    const PaintLook& look = LookOf(paint);
    tinygltf::Material material;
    material.name = look.name;
    material.pbrMetallicRoughness.baseColorFactor = {Linear(look.color.x), Linear(look.color.y), Linear(look.color.z),
                                                     1};
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = look.roughness;
    material.emissiveFactor = {Linear(look.emission.x), Linear(look.emission.y), Linear(look.emission.z)};
    // Material, texture and image are linked by their places in the model's lists, so each is
    // pushed before its number is taken. Timber and TimberDark get an image entry apiece, both
    // naming the same file.
    if (look.texture) {
        tinygltf::Image image;
        image.name = look.name;
        image.uri = std::string("textures/") + look.texture;
        image.mimeType = "image/png";
        model.images.push_back(image);
        tinygltf::Texture texture;
        texture.source = static_cast<int>(model.images.size() - 1);
        model.textures.push_back(texture);
        material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(model.textures.size() - 1);
    }
    model.materials.push_back(material);
    return index = static_cast<int>(model.materials.size() - 1);
}

/// A material's triangles, cut by the square of the ground that holds each one's middle when the mesh
/// asks for squares, in a fixed order of the squares.
std::vector<std::vector<uint32_t>> Squares(const MeshBuilder& builder, const std::vector<uint32_t>& triangles) {
    const float side = builder.CullSquare();
    if (side <= 0) return {triangles};
    std::map<std::pair<int, int>, std::vector<uint32_t>> squares;
    const std::vector<Vertex>& vertices = builder.Vertices();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle goes whole into the square of its middle, so it can reach over the square's
        // edge, but none is cut or stored twice.
        const Vec3 middle = (vertices[triangles[i]].position + vertices[triangles[i + 1]].position +
                             vertices[triangles[i + 2]].position) /
                            3.0f;
        // Floor, not a bare cast, which rounds towards zero: with squares of 20 m, x = -5 gives
        // square -1, where the cast would give 0 and join it with the triangles at x = 5.
        std::vector<uint32_t>& square =
            squares[{static_cast<int>(std::floor(middle.x / side)), static_cast<int>(std::floor(middle.z / side))}];
        square.insert(square.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                      triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    std::vector<std::vector<uint32_t>> cut;
    // The map is sorted by x, then z, which fixes the order of the primitives. A square without
    // triangles never got an entry, so no list here is empty.
    for (auto& [square, indices] : squares) cut.push_back(std::move(indices));
    return cut;
}

void AddMesh(tinygltf::Model& model, const MeshBuilder& builder, std::vector<int>& materials) {
    std::vector<float> positions, normals, uvs, colors;
    Vec3 lo(1e9f), hi(-1e9f);
    for (const Vertex& v : builder.Vertices()) {
        positions.insert(positions.end(), {v.position.x, v.position.y, -v.position.z});
        normals.insert(normals.end(), {v.normal.x, v.normal.y, -v.normal.z});
        // The v coordinate is turned over because glTF counts it down from the top of the image:
        // 0.25 becomes 0.75.
        uvs.insert(uvs.end(), {v.uv.x, 1 - v.uv.y});
        colors.insert(colors.end(), {v.color.x, v.color.y, v.color.z, v.color.w});
        // Taken after the mirroring, as glTF wants the bounds of the stored positions: z from 2 to
        // 5 is stored as -2 to -5, so its bounds are -5 and -2.
        lo = glm::min(lo, Vec3(v.position.x, v.position.y, -v.position.z));
        hi = glm::max(hi, Vec3(v.position.x, v.position.y, -v.position.z));
    }
    using GltfWriting::AppendAccessor;
    const size_t count = builder.Vertices().size();
    constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT, Array = TINYGLTF_TARGET_ARRAY_BUFFER;
    const int position = AppendAccessor(model, positions, TINYGLTF_TYPE_VEC3, Float, count, Array);
    model.accessors[static_cast<size_t>(position)].minValues = {lo.x, lo.y, lo.z};
    model.accessors[static_cast<size_t>(position)].maxValues = {hi.x, hi.y, hi.z};
    const std::map<std::string, int> attributes{
        {"POSITION", position},
        {"NORMAL", AppendAccessor(model, normals, TINYGLTF_TYPE_VEC3, Float, count, Array)},
        {"TEXCOORD_0", AppendAccessor(model, uvs, TINYGLTF_TYPE_VEC2, Float, count, Array)},
        {"COLOR_0", AppendAccessor(model, colors, TINYGLTF_TYPE_VEC4, Float, count, Array)}};
    tinygltf::Mesh mesh;
    mesh.name = builder.Name();
    for (int p = 0; p < static_cast<int>(Paint::Count); ++p) {
        if (builder.Triangles(static_cast<Paint>(p)).empty()) continue;
        for (std::vector<uint32_t>& indices : Squares(builder, builder.Triangles(static_cast<Paint>(p)))) {
            // Mirroring z turns the triangles inside out; swapping two corners turns them back.
            // Squares returned copies, so the builder keeps its own winding.
            for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
            tinygltf::Primitive primitive;
            primitive.attributes = attributes;
            primitive.indices =
                AppendAccessor(model, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                               indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            primitive.material = Material(model, static_cast<Paint>(p), materials);
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            mesh.primitives.push_back(primitive);
        }
    }
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = builder.Name();
    node.mesh = static_cast<int>(model.meshes.size() - 1);
    model.nodes.push_back(node);
    model.scenes[0].nodes.push_back(static_cast<int>(model.nodes.size() - 1));
}

/// Leaves each image where its uri points: the textures are written once, beside the models.
bool KeepUri(const std::string*, const std::string*, const tinygltf::Image*, bool, std::string*, void*) {
    return false;
}
}  // namespace

const PaintLook& LookOf(Paint paint) { return Looks[static_cast<size_t>(paint)]; }

bool WriteModel(const std::string& path, const std::vector<const MeshBuilder*>& meshes) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "marvolk_camp_art";
    model.buffers.emplace_back();
    model.scenes.emplace_back();
    model.defaultScene = 0;
    std::vector<int> materials(static_cast<size_t>(Paint::Count), -1);
    for (const MeshBuilder* mesh : meshes) AddMesh(model, *mesh, materials);
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(&KeepUri, nullptr);
    // The flags in order: images not embedded, buffers embedded, no pretty printing, binary
    // container. The result is false when the file could not be written.
    return writer.WriteGltfSceneToFile(&model, path, false, true, false, true);
}
