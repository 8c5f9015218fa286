/*
 * Loads a glTF file with tinygltf and converts the result into a ModelAsset. Read parses the file
 * and gives the parsed model to a Reader, whose Build converts meshes first, with the materials
 * and textures they ask for, then nodes and the scene's roots. Vertex data goes through
 * GltfMeshBuilder, while node poses are mirrored here. References between parts are indices,
 * checked before they are followed or stored, and a bad one throws an AssetError.
 */
#include "engine/render/gltf_model_reader.h"

#include "engine/render/asset_path.h"
#include "engine/render/gltf_mesh_builder.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtx/matrix_decompose.hpp>

namespace {
/// Keeps each image's encoded bytes; our textures decode them themselves.
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    // Tells tinygltf that the bytes are still encoded rather than pixels.
    image->as_is = true;
    return true;
}

// Missing channels count as 1, so an empty list gives opaque white and a three-channel colour gets
// `fallbackAlpha`. Alpha is passed through unconverted.
Color SrgbOf(const std::vector<double>& linear, float fallbackAlpha = 1) {
    const auto at = [&](size_t i, float fallback) {
        return i < linear.size() ? static_cast<float>(linear[i]) : fallback;
    };
    const auto srgb = &GltfMeshBuilder::SrgbFromLinear;
    return {srgb(at(0, 1)), srgb(at(1, 1)), srgb(at(2, 1)), at(3, fallbackAlpha)};
}

Vec3 Mirror(const Vec3& v) { return {v.x, v.y, -v.z}; }

// Serves one model. It holds the parsed model by reference, so that must outlive it, and shares
// its materials among all the meshes it builds.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string file) : _model(model), _file(std::move(file)) {}

    std::shared_ptr<ModelAsset> Build(const std::string& name) {
        auto asset = std::make_shared<ModelAsset>();
        asset->name = name;
        for (const tinygltf::Mesh& mesh : _model.meshes) {
            // Adds this mesh's material list and lets Mesh fill it, so materials[i] belongs to
            // meshes[i].
            asset->meshes.push_back(Mesh(mesh, asset->materials.emplace_back()));
        }
        for (const tinygltf::Node& node : _model.nodes) asset->nodes.push_back(Node(node));
        // A negative default scene means none was named, and the first is taken. A model without
        // scenes ends with no roots.
        const int scene = _model.defaultScene >= 0 ? _model.defaultScene : 0;
        if (static_cast<size_t>(scene) < _model.scenes.size())
            asset->roots = _model.scenes[static_cast<size_t>(scene)].nodes;
        for (int root : asset->roots) Check(root, _model.nodes.size(), "node");
        return asset;
    }

private:
    void Check(int index, size_t count, const char* what) const {
        if (index < 0 || static_cast<size_t>(index) >= count)
            throw AssetError(fmt::format("model \"{}\" refers to a missing {} {}", _file, what, index));
    }

    // One material is pushed for each Add, so entry i goes with sub-mesh i even where the builder
    // shares vertices. The return type needs its `::` because this method hides the class of the
    // same name.
    std::shared_ptr<::Mesh> Mesh(const tinygltf::Mesh& source, std::vector<std::shared_ptr<Material>>& materials) {
        GltfMeshBuilder builder(_model, _file);
        for (const tinygltf::Primitive& primitive : source.primitives) {
            builder.Add(primitive);
            materials.push_back(MaterialOf(primitive.material));
        }
        return builder.Finish(source.name.empty() ? fmt::format("mesh {}", materials.size()) : source.name,
                              TargetNames(source));
    }

    // Names come from the mesh's extras, a common exporter convention rather than a part of core
    // glTF. An entry that is not a string becomes an empty name instead of being dropped, which
    // keeps later names on their targets: ["smile", 3, "blink"] ends as "smile", "shape 1" and
    // "blink".
    static std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
        std::vector<std::string> names;
        if (!mesh.extras.Has("targetNames")) return names;
        const tinygltf::Value& list = mesh.extras.Get("targetNames");
        for (size_t i = 0; list.IsArray() && i < list.ArrayLen(); ++i)
            names.push_back(list.Get(static_cast<int>(i)).IsString() ? list.Get(static_cast<int>(i)).Get<std::string>()
                                                                     : "");
        return names;
    }

    ModelNode Node(const tinygltf::Node& source) const {
        ModelNode node;
        node.name = source.name;
        node.mesh = source.mesh;
        // A negative index is a node without a mesh, which is valid, so it is not checked.
        if (source.mesh >= 0) Check(source.mesh, _model.meshes.size(), "mesh");
        for (int child : source.children) Check(child, _model.nodes.size(), "node");
        node.children = source.children;
        // A full matrix takes the place of separate translation, rotation and scale. glTF stores
        // it by columns, as glm does: element 12 goes to m[3][0], the x of the translation.
        if (source.matrix.size() == 16) {
            Mat4 m;
            for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(source.matrix[static_cast<size_t>(i)]);
            // Flipping on both sides mirrors the input space and the output space alike. A
            // translation of (1, 2, 3) becomes (1, 2, -3), while the z scale is negated twice and
            // so keeps its sign.
            const Mat4 flip = glm::scale(Mat4(1), Vec3(1, 1, -1));
            Vec3 skew;
            Vec4 perspective;
            // The node has no place for skew or perspective, so both are dropped.
            glm::decompose(flip * m * flip, node.scale, node.rotation, node.position, skew, perspective);
            return node;
        }
        if (source.translation.size() == 3)
            node.position = Mirror(Vec3(source.translation[0], source.translation[1], source.translation[2]));
        // glTF orders a quaternion x, y, z, w, while this constructor takes w first. Mirroring z
        // reverses turns about x and y and leaves those about z, hence the two negated parts.
        if (source.rotation.size() == 4)
            node.rotation =
                glm::normalize(Quat(static_cast<float>(source.rotation[3]), -static_cast<float>(source.rotation[0]),
                                    -static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
        // Not mirrored: the two flips cancel along the axes, as in the matrix case.
        if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
        return node;
    }

    // Each material is converted once, on first use, and shared by the primitives that name it.
    // Primitives without one share a single default.
    std::shared_ptr<Material> MaterialOf(int index) {
        if (index < 0) {
            if (!_plain) _plain = Material::Create("Marvolk/Lit", "Default");
            return _plain;
        }
        Check(index, _model.materials.size(), "material");
        auto& made = _materials[index];
        if (!made) made = Convert(_model.materials[static_cast<size_t>(index)]);
        return made;
    }

    std::shared_ptr<Material> Convert(const tinygltf::Material& source) {
        auto material = Material::Create("Marvolk/Lit", source.name);
        const auto& pbr = source.pbrMetallicRoughness;
        material->SetColor("_BaseColor", SrgbOf(pbr.baseColorFactor));
        // Smoothness is the reverse of roughness, scaled to at most 0.8: roughness 0 gives 0.8,
        // 0.5 gives 0.4 and 1 gives 0.
        material->SetFloat("_Smoothness", Math::Clamp01(1.0f - static_cast<float>(pbr.roughnessFactor)) * 0.8f);
        material->SetColor("_EmissionColor", SrgbOf(source.emissiveFactor));
        if (pbr.baseColorTexture.index >= 0) material->SetTexture("_BaseMap", TextureOf(pbr.baseColorTexture.index));
        // Other alpha modes, MASK included, leave the queue as it was created.
        if (source.alphaMode == "BLEND") material->SetRenderQueue(RenderQueue::Transparent);
        return material;
    }

    std::shared_ptr<Texture> TextureOf(int index) {
        Check(index, _model.textures.size(), "texture");
        const tinygltf::Texture& texture = _model.textures[static_cast<size_t>(index)];
        Check(texture.source, _model.images.size(), "image");
        const tinygltf::Image& image = _model.images[static_cast<size_t>(texture.source)];
        const std::string name = fmt::format("{}#{}", _file, image.name.empty() ? image.uri : image.name);
        // These are the encoded bytes that KeepImageBytes stored, so the decoding happens here.
        auto made = Texture::Decode(name, image.image.data(), image.image.size(), true);
        // An absent sampler is no error and leaves the wrap unchanged. The horizontal mode decides
        // for the whole texture.
        if (texture.sampler >= 0 && static_cast<size_t>(texture.sampler) < _model.samplers.size() &&
            _model.samplers[static_cast<size_t>(texture.sampler)].wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
            made->SetWrap(TextureWrap::Clamp);
        return made;
    }

    const tinygltf::Model& _model;
    std::string _file;
    std::shared_ptr<Material> _plain;
    std::map<int, std::shared_ptr<Material>> _materials;
};
}  // namespace

namespace GltfModelReader {
std::shared_ptr<ModelAsset> Read(const std::filesystem::path& file, const std::string& name) {
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    // Must be set before loading, as tinygltf calls it while it parses the images.
    loader.SetImageLoader(&KeepImageBytes, nullptr);
    std::string error, warning;
    const bool binary = file.extension() == ".glb";
    const bool read = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                             : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    if (!read) throw AssetError(fmt::format("model \"{}\" cannot be read: {}", name, error));
    return Reader(model, name).Build(name);
}
}  // namespace GltfModelReader
