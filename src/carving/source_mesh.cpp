/*
 * Grows a mesh's box from its first position, and hands out instance ids that count up from 1.
 */
#include "carving/source_mesh.h"

Carve::Box3 SourceMesh::Bounds() const {
    if (positions.empty()) return {};
    Carve::Box3 box{positions[0], positions[0]};
    for (const Vec3& p : positions) {
        box.min = Carve::Min(box.min, p);
        box.max = Carve::Max(box.max, p);
    }
    return box;
}

int SourceMesh::NextInstanceId() {
    static int next = 0;
    return ++next;
}
