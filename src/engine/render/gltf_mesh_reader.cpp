#include "engine/render/gltf_mesh_reader.h"

#include <tiny_gltf.h>

#include <cstring>

namespace {

/// Bytes of element `i` of an accessor, or null when it lies outside its buffer.
const unsigned char* Element(const tinygltf::Model& model, const tinygltf::Accessor& accessor, size_t i, size_t size) {
    if (accessor.bufferView < 0 || size_t(accessor.bufferView) >= model.bufferViews.size()) return nullptr;
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || size_t(view.buffer) >= model.buffers.size()) return nullptr;
    const int stride = accessor.ByteStride(view);
    if (stride <= 0) return nullptr;
    const size_t offset = view.byteOffset + accessor.byteOffset + i * size_t(stride);
    const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
    return offset + size <= data.size() ? data.data() + offset : nullptr;
}

bool ReadVectors(const tinygltf::Model& model, int index, std::vector<Vec3>& out) {
    if (index < 0 || size_t(index) >= model.accessors.size()) return false;
    const tinygltf::Accessor& accessor = model.accessors[index];
    if (accessor.type != TINYGLTF_TYPE_VEC3 || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) return false;
    out.resize(accessor.count);
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* bytes = Element(model, accessor, i, sizeof(Vec3));
        if (!bytes) return false;
        float xyz[3];
        std::memcpy(xyz, bytes, sizeof(xyz));
        out[i] = Vec3(xyz[0], xyz[1], xyz[2]);
    }
    return true;
}

bool ReadIndices(const tinygltf::Model& model, int index, std::vector<uint32_t>& out) {
    if (index < 0 || size_t(index) >= model.accessors.size()) return false;
    const tinygltf::Accessor& accessor = model.accessors[index];
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (accessor.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4)) return false;
    out.resize(accessor.count);
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* bytes = Element(model, accessor, i, size_t(size));
        if (!bytes) return false;
        uint32_t value = 0;
        if (size == 1) value = bytes[0];
        if (size == 2) value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8;
        if (size == 4) std::memcpy(&value, bytes, 4);
        out[i] = value;
    }
    return true;
}

std::optional<GltfMesh> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

std::optional<GltfMesh> ReadGltfMesh(const std::string& path, std::string* error) {
    tinygltf::Model model;
    std::string loadError, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &loadError, &warning, path))
        return Fail(error, path + ": " + loadError);
    if (model.meshes.empty() || model.meshes[0].primitives.empty()) return Fail(error, path + ": no mesh");
    const tinygltf::Primitive& primitive = model.meshes[0].primitives[0];
    GltfMesh mesh;
    mesh.name = model.meshes[0].name;
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end() || !ReadVectors(model, position->second, mesh.positions))
        return Fail(error, path + ": unreadable positions");
    const auto normal = primitive.attributes.find("NORMAL");
    if (normal != primitive.attributes.end() && !ReadVectors(model, normal->second, mesh.normals))
        return Fail(error, path + ": unreadable normals");
    if (!ReadIndices(model, primitive.indices, mesh.indices) || mesh.indices.size() % 3 != 0)
        return Fail(error, path + ": unreadable triangles");
    for (uint32_t index : mesh.indices)
        if (index >= mesh.positions.size()) return Fail(error, path + ": triangle index out of range");
    return mesh;
}
