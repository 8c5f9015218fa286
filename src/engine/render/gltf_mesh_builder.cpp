/*
 * Turns the primitives of one glTF mesh into growing vertex streams and triangle lists, then hands
 * them over as a Mesh. Each call to Add decodes accessors through Read, appends the vertices with
 * z mirrored, rebases the triangle indices onto them and records which accessors they came from.
 * Streams that some primitives lack are filled with defaults, so that those in use keep the length
 * of the positions. Finish moves the streams out, so it comes last and once for each builder.
 * Input that the checks reject ends in Fail, which throws.
 */
#include "engine/render/gltf_mesh_builder.h"

#include "engine/render/asset_path.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>

namespace {
Vec3 Mirror(const Vec4& v) { return {v.x, v.y, -v.z}; }

/// One component of an element, as a float; normalised integers map onto 0 to 1 (or -1 to 1).
float Component(const unsigned char* bytes, int type, bool normalized) {
    // Signed types have one more negative step than positive ones: a normalised byte of -128 gives
    // -128 / 127, about -1.008, which the max brings back to -1. An unsigned 51 gives 51 / 255 =
    // 0.2.
    const auto scaled = [normalized](auto value, float range) {
        return normalized ? std::max(static_cast<float>(value) / range, -1.0f) : static_cast<float>(value);
    };
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            // Copied rather than read through a cast pointer, since the bytes may not be aligned
            // for a float; the same goes for the wider integers below.
            float f;
            std::memcpy(&f, bytes, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scaled(*bytes, 255.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return scaled(static_cast<int8_t>(*bytes), 127.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s;
            std::memcpy(&s, bytes, 2);
            return scaled(s, 65535.0f);
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t s;
            std::memcpy(&s, bytes, 2);
            return scaled(s, 32767.0f);
        }
        default: {
            uint32_t u;
            std::memcpy(&u, bytes, 4);
            return static_cast<float>(u);
        }
    }
}

// Brings a stream up to `size`, the vertex total including the current primitive, whose values are
// `source`. The resize covers earlier primitives that lacked the attribute: after 4 vertices
// without normals, a primitive of 3 with them gives size 7, so 4 fills and then 3 converted
// values. The fill goes in as it is, without `convert`.
template <typename T, typename F>
void Pad(std::vector<T>& stream, bool wanted, size_t size, const T& fill, const std::vector<Vec4>& source, F convert) {
    if (!wanted) return;
    stream.resize(size - source.size(), fill);
    for (const Vec4& v : source) stream.push_back(convert(v));
}
}  // namespace

// Clamps first, so out-of-range input ends at 0 or 1, then applies the sRGB curve: linear near
// black (0.002 gives about 0.026), a power above that (0.5 gives about 0.735).
float GltfMeshBuilder::SrgbFromLinear(float linear) {
    const float c = Math::Clamp01(linear);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Callers rely on this never returning: Read, for one, indexes straight after a check that calls
// it.
void GltfMeshBuilder::Fail(const std::string& message) const {
    throw AssetError(fmt::format("model \"{}\": {}", _file, message));
}

// Follows accessor, buffer view and buffer, checking each index before its use. Components that
// the accessor lacks keep those of `fill`: with the default, a two-component (u, v) comes out as
// (u, v, 0, 1). `what` serves the error messages.
std::vector<Vec4> GltfMeshBuilder::Read(int index, const char* what, Vec4 fill) const {
    if (index < 0 || static_cast<size_t>(index) >= _model.accessors.size()) Fail(fmt::format("no {} accessor", what));
    const tinygltf::Accessor& accessor = _model.accessors[static_cast<size_t>(index)];
    if (accessor.sparse.isSparse) Fail(fmt::format("the {} accessor is sparse", what));
    if (accessor.bufferView < 0 || static_cast<size_t>(accessor.bufferView) >= _model.bufferViews.size())
        Fail(fmt::format("the {} accessor has no buffer", what));
    const tinygltf::BufferView& view = _model.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= _model.buffers.size())
        Fail(fmt::format("the {} accessor has no buffer", what));
    const std::vector<unsigned char>& data = _model.buffers[static_cast<size_t>(view.buffer)].data;
    const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    // The step from one element to the next, larger than the element itself where a view
    // interleaves several attributes.
    const int stride = accessor.ByteStride(view);
    if (components < 1 || components > 4 || size <= 0 || stride <= 0) Fail(fmt::format("the {} accessor's type", what));
    std::vector<Vec4> out(accessor.count, fill);
    for (size_t i = 0; i < accessor.count; ++i) {
        const size_t offset = view.byteOffset + accessor.byteOffset + i * static_cast<size_t>(stride);
        // Checked for each element before its bytes are touched, with the end of the element
        // rather than its start, so a last element cut short is caught too.
        if (offset + static_cast<size_t>(components * size) > data.size())
            Fail(fmt::format("the {} accessor overruns its buffer", what));
        for (int c = 0; c < components; ++c)
            out[i][c] = Component(data.data() + offset + static_cast<size_t>(c * size), accessor.componentType,
                                  accessor.normalized);
    }
    return out;
}

std::vector<uint32_t> GltfMeshBuilder::Indices(int index, size_t vertexCount) const {
    std::vector<uint32_t> indices;
    // A primitive without indices uses its vertices in order, so they become 0, 1, 2 and so on.
    if (index < 0) {
        for (size_t i = 0; i < vertexCount; ++i) indices.push_back(static_cast<uint32_t>(i));
    } else {
        for (const Vec4& v : Read(index, "index")) indices.push_back(static_cast<uint32_t>(v.x));
    }
    // The swap below reaches i + 2, so it depends on a whole number of triangles.
    if (indices.size() % 3 != 0) Fail("a primitive's indices are not whole triangles");
    // Indices are still relative to the primitive here; Add shifts them afterwards, so the bound
    // is the primitive's own vertex count.
    for (uint32_t i : indices)
        if (i >= vertexCount) Fail("a triangle index is out of range");
    // Mirroring turns the winding round; swapping two corners turns it back.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

void GltfMeshBuilder::Add(const tinygltf::Primitive& primitive) {
    // A mode of -1 means none was set, and glTF's default is triangles.
    if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("a primitive is not a triangle list");
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    if (attribute("POSITION") < 0) Fail("a primitive has no positions");
    // Targets must match as well as attributes, because morph offsets are stored per vertex: the
    // same positions with other targets need their own copy. On a match just the triangles are
    // new; with shared vertices starting at 100, index 2 becomes 102.
    for (const Streams& streams : _read) {
        if (streams.attributes != primitive.attributes || streams.targets != primitive.targets) continue;
        std::vector<uint32_t> indices = Indices(primitive.indices, streams.count);
        for (uint32_t& i : indices) i += static_cast<uint32_t>(streams.first);
        _subMeshes.push_back(std::move(indices));
        return;
    }
    const std::vector<Vec4> positions = Read(attribute("POSITION"), "position");
    // Taken before the positions are appended, so `first` is where this primitive's vertices begin
    // and `end` the total after them.
    const size_t first = _positions.size(), end = first + positions.size();
    for (const Vec4& p : positions) _positions.push_back(Mirror(p));
    // Raises the flag as well as reading, so it must run before the matching Pad. A flag once
    // raised stays up, and later primitives without that attribute then get defaults.
    const auto stream = [&](const char* name, bool& has, Vec4 fill = Vec4(0, 0, 0, 1)) {
        const int index = attribute(name);
        has = has || index >= 0;
        return index >= 0 ? Read(index, name, fill) : std::vector<Vec4>{};
    };
    const auto normals = stream("NORMAL", _hasNormals), uv0 = stream("TEXCOORD_0", _hasUv0);
    // Filled with ones so that a three-component colour gets an alpha of 1.
    const auto uv1 = stream("TEXCOORD_1", _hasUv1), colors = stream("COLOR_0", _hasColors, Vec4(1));
    const auto tangents = stream("TANGENT", _hasTangents);
    Pad(_normals, _hasNormals, end, Vec3(0, 1, 0),
        normals.empty() ? std::vector<Vec4>(positions.size(), {0, 1, 0, 0}) : normals, Mirror);
    Pad(_uv0, _hasUv0, end, Vec2(0), uv0.empty() ? std::vector<Vec4>(positions.size(), Vec4(0, 1, 0, 0)) : uv0,
        [](const Vec4& v) { return Vec2(v.x, 1 - v.y); });
    Pad(_uv1, _hasUv1, end, Vec4(0), uv1.empty() ? std::vector<Vec4>(positions.size(), Vec4(0, 1, 0, 0)) : uv1,
        [](const Vec4& v) { return Vec4(v.x, 1 - v.y, 0, 0); });
    // Alpha is not a colour channel and stays linear. White remains white, as 1 maps to 1.
    Pad(_colors, _hasColors, end, Vec4(1), colors.empty() ? std::vector<Vec4>(positions.size(), Vec4(1)) : colors,
        [](const Vec4& c) { return Vec4(SrgbFromLinear(c.x), SrgbFromLinear(c.y), SrgbFromLinear(c.z), c.w); });
    // Mirroring z negates the bitangent and flipping v negates it again, so the sign in w stays.
    Pad(_tangents, _hasTangents, end, Vec4(1, 0, 0, 1),
        tangents.empty() ? std::vector<Vec4>(positions.size(), Vec4(1, 0, 0, 1)) : tangents,
        [](const Vec4& t) { return Vec4(t.x, t.y, -t.z, t.w); });
    std::vector<uint32_t> indices = Indices(primitive.indices, positions.size());
    for (uint32_t& i : indices) i += static_cast<uint32_t>(first);
    _subMeshes.push_back(std::move(indices));
    AddTargets(primitive, first, positions.size());
    _read.push_back({primitive.attributes, primitive.targets, first, positions.size()});
}

// Runs over the targets seen so far in the mesh, not just this primitive's, so that each covers
// all the vertices up to now. The resize writes zero offsets for earlier primitives and for
// targets this one lacks: if 4 plain vertices precede 3 with one target, that target has 4 zeros
// and then 3 offsets.
void GltfMeshBuilder::AddTargets(const tinygltf::Primitive& primitive, size_t first, size_t count) {
    if (_targetPositions.size() < primitive.targets.size()) {
        _targetPositions.resize(primitive.targets.size());
        _targetNormals.resize(primitive.targets.size());
    }
    for (size_t t = 0; t < _targetPositions.size(); ++t) {
        _targetPositions[t].resize(first + count, Vec3(0));
        _targetNormals[t].resize(first + count, Vec3(0));
        if (t >= primitive.targets.size()) continue;
        for (const char* name : {"POSITION", "NORMAL"}) {
            const auto found = primitive.targets[t].find(name);
            if (found == primitive.targets[t].end()) continue;
            const std::vector<Vec4> deltas = Read(found->second, "morph target", Vec4(0));
            auto& into = std::string_view(name) == "POSITION" ? _targetPositions[t] : _targetNormals[t];
            // An accessor shorter than the vertex count leaves zero offsets at the end; surplus
            // elements are ignored.
            for (size_t i = 0; i < count && i < deltas.size(); ++i) into[first + i] = Mirror(deltas[i]);
        }
    }
}

std::shared_ptr<Mesh> GltfMeshBuilder::Finish(const std::string& name, const std::vector<std::string>& targetNames) {
    auto mesh = std::make_shared<Mesh>(name);
    // Read before the move below empties the positions.
    const size_t count = _positions.size();
    mesh->SetPositions(std::move(_positions));
    if (_hasNormals) mesh->SetNormals(std::move(_normals));
    if (_hasUv0) mesh->SetUv0(std::move(_uv0));
    if (_hasUv1) mesh->SetUv1(std::move(_uv1));
    if (_hasColors) mesh->SetColors(std::move(_colors));
    if (_hasTangents) mesh->SetTangents(std::move(_tangents));
    // Sub-mesh numbers follow the order of the Add calls, which the caller's list of materials
    // relies on.
    for (size_t i = 0; i < _subMeshes.size(); ++i) mesh->SetTriangles(static_cast<int>(i), std::move(_subMeshes[i]));
    // Needs the positions and triangles already set. It runs when no primitive had normals; if
    // some had, the others keep the default from Add.
    if (!_hasNormals) mesh->RecalculateNormals();
    for (size_t t = 0; t < _targetPositions.size(); ++t) {
        _targetPositions[t].resize(count, Vec3(0));
        _targetNormals[t].resize(count, Vec3(0));
        // An empty or absent name falls back to the target's number, counted from 0, such as
        // "shape 2" for the third.
        mesh->AddBlendShape(
            {t < targetNames.size() && !targetNames[t].empty() ? targetNames[t] : fmt::format("shape {}", t),
             std::move(_targetPositions[t]), std::move(_targetNormals[t])});
    }
    mesh->RecalculateBounds();
    if (mesh->SubMeshCount() > 1) mesh->RecalculateSubMeshBounds();
    return mesh;
}
