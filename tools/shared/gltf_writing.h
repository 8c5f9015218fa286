// Writing models out as glTF, shared by the generators and the tests that make models: data appended to
// the model's one buffer with a view and an accessor over it, the bounds that positions must carry, and
// the turn from our left-handed space into glTF's right-handed one.
#pragma once

#include "engine/core/math.h"

#include <tiny_gltf.h>

#include <cstring>
#include <utility>
#include <vector>

namespace GltfWriting {
/// Appends `values` to the model's first buffer, with a view for `target` (0: none) and an accessor of
/// `count` elements of `type` and `component` over them; the accessor's index.
template <typename T>
int AppendAccessor(tinygltf::Model& model, const std::vector<T>& values, int type, int component, size_t count,
                   int target = 0) {
    tinygltf::Buffer& buffer = model.buffers[0];
    const size_t offset = buffer.data.size(), bytes = values.size() * sizeof(T);
    buffer.data.resize(offset + bytes);
    if (bytes > 0) std::memcpy(buffer.data.data() + offset, values.data(), bytes);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = bytes;
    view.target = target;
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size() - 1);
    accessor.componentType = component;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

/// Gives a position accessor the least and greatest corner of `positions`, as glTF asks of positions.
inline void SetBounds(tinygltf::Model& model, int accessor, const std::vector<Vec3>& positions) {
    if (positions.empty()) return;
    Vec3 low = positions[0], high = positions[0];
    for (const Vec3& p : positions) low = glm::min(low, p), high = glm::max(high, p);
    model.accessors[static_cast<size_t>(accessor)].minValues = {low.x, low.y, low.z};
    model.accessors[static_cast<size_t>(accessor)].maxValues = {high.x, high.y, high.z};
}

/// glTF's space is right-handed: z is mirrored on the way out, and each triangle's winding reversed so
/// that faces in front stay in front. The model reader undoes both. `Geometry` has `positions`,
/// `normals` and `indices`.
template <typename Geometry>
void MirrorForGltf(Geometry& geometry) {
    for (Vec3& p : geometry.positions) p.z = -p.z;
    for (Vec3& n : geometry.normals) n.z = -n.z;
    for (size_t t = 0; t + 2 < geometry.indices.size(); t += 3)
        std::swap(geometry.indices[t + 1], geometry.indices[t + 2]);
}
}  // namespace GltfWriting
