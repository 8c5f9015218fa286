#include "engine/physics/shrunk_hull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <limits>

// The faces are moved by duality, which is much cheaper than moving them one by one on the hull: about
// an inner point c, the plane n·x = d becomes the point n / (d − n·c), and the planes that meet at a
// corner of the shrunk solid become the points of one face of the hull of those points. That face's
// plane a·y = b gives the corner back as c + a / b.

namespace {

struct Plane {
    btVector3 normal;  ///< Unit, outward.
    btScalar offset;   ///< normal · x on the plane.
};

btConvexHullComputer& Computed(btConvexHullComputer& computer, const std::vector<btScalar>& coordinates) {
    computer.compute(coordinates.data(), 3 * sizeof(btScalar), int(coordinates.size() / 3), 0, 0);
    return computer;
}

/// One plane a face, from its polygon (the normal by Newell's sum, so that merged faces of many corners
/// are as sound as triangles), facing away from `inner`.
std::vector<Plane> FacePlanes(const btConvexHullComputer& hull, const btVector3& inner) {
    std::vector<Plane> planes;
    planes.reserve(size_t(hull.faces.size()));
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btConvexHullComputer::Edge* edge = first;
        btVector3 normal(0, 0, 0), sum(0, 0, 0);
        int corners = 0;
        do {
            const btVector3& a = hull.vertices[edge->getSourceVertex()];
            const btVector3& b = hull.vertices[edge->getTargetVertex()];
            normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                (a.x() - b.x()) * (a.y() + b.y()));
            sum += a;
            ++corners;
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        if (normal.length2() <= std::numeric_limits<btScalar>::min()) continue;
        normal.normalize();
        const btVector3 onPlane = sum / btScalar(corners);
        if (normal.dot(onPlane - inner) < 0) normal = -normal;
        planes.push_back({normal, normal.dot(onPlane)});
    }
    return planes;
}

/// The centre of volume of the hull, summed over tetrahedra from the mean of its corners.
btVector3 CentreOfVolume(const btConvexHullComputer& hull) {
    btVector3 mean(0, 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) mean += hull.vertices[i];
    mean /= btScalar(hull.vertices.size());
    btVector3 moment(0, 0, 0);
    btScalar volume = 0;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btVector3& a = hull.vertices[first->getSourceVertex()];
        for (const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
             edge->getTargetVertex() != first->getSourceVertex(); edge = edge->getNextEdgeOfFace()) {
            const btVector3& b = hull.vertices[edge->getSourceVertex()];
            const btVector3& c = hull.vertices[edge->getTargetVertex()];
            const btScalar part = (a - mean).dot((b - mean).cross(c - mean));
            volume += part;
            moment += part * (a + b + c + mean);
        }
    }
    return volume != 0 ? moment / (4 * volume) : mean;
}

}  // namespace

std::vector<Vec3> ShrunkHull::Corners(std::span<const Vec3> points, float amount, float clampShare, float& moved) {
    moved = 0;
    std::vector<btScalar> coordinates;
    coordinates.reserve(points.size() * 3);
    for (const Vec3& point : points) coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
    btConvexHullComputer hull;
    if (Computed(hull, coordinates).vertices.size() < 4) return {};
    const btVector3 centre = CentreOfVolume(hull);
    const std::vector<Plane> planes = FacePlanes(hull, centre);
    btScalar nearest = std::numeric_limits<btScalar>::max();
    for (const Plane& plane : planes) nearest = std::min(nearest, plane.offset - plane.normal.dot(centre));
    if (planes.size() < 4 || !(nearest > 0)) return {};
    const btScalar shift = std::min(btScalar(amount), btScalar(clampShare) * nearest);
    coordinates.clear();
    for (const Plane& plane : planes) {
        const btVector3 dual = plane.normal / (plane.offset - plane.normal.dot(centre) - shift);
        coordinates.insert(coordinates.end(), {dual.x(), dual.y(), dual.z()});
    }
    btConvexHullComputer dualHull;
    std::vector<Vec3> corners;
    for (const Plane& face : FacePlanes(Computed(dualHull, coordinates), btVector3(0, 0, 0))) {
        if (!(face.offset > 0)) continue;
        const btVector3 corner = centre + face.normal / face.offset;
        corners.emplace_back(corner.x(), corner.y(), corner.z());
    }
    if (corners.size() < 4) return {};
    moved = float(shift);
    return corners;
}
