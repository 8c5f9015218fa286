/*
 * Collects contact points into a path and cuts it piece by piece, with one brush for each piece. A
 * new sample is first checked for a turn back, which may commit the older points, and is then
 * added; a long enough path is committed at once. A commit gives each kept point its depth, builds
 * the brush and empties the recorder. The blade state outlives a commit, so successive pieces of a
 * pass share their travel and depth reference until the depth is reset.
 */
#include "potatoes/peeling/session/peel_stroke.h"

#include "carving/voxel_potato.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr size_t Capacity = 64;
constexpr float TurnBackDot = -0.35f;  ///< A reversal sharper than about 110 degrees starts a new layer.
constexpr float EntryStart = 0.35f;    ///< Share of its depth at which a pass begins.

// Eases the depth in over the entry length. Halfway along, t = 0.5 gives s = 0.5 and a factor of
// 0.35 + 0.65 * 0.5 = 0.675; with no entry length the factor is 1.
float EntryRamp(const PeelTuning& tuning, float travelWorld) {
    float s = 1;
    if (tuning.BladeEntryLength > 1e-5f) {
        const float t = Math::Clamp01(travelWorld / tuning.BladeEntryLength);
        s = t * t * (3 - 2 * t);
    }
    return EntryStart + (1 - EntryStart) * Math::Clamp01(s);
}
}  // namespace

void PeelStroke::Recorder::Reset() {
    PointsLocal.clear();
    NormalsLocal.clear();
    PathLength = 0;
}

PeelStroke::PeelStroke() {
    for (auto* list : {&_recorder.PointsLocal, &_recorder.NormalsLocal, &_points, &_normals}) list->reserve(Capacity);
    _depths.reserve(Capacity);
}

bool PeelStroke::Record(VoxelPotato& body, const PeelTuning& tuning, float scale, const Vec3& local,
                        const Vec3& normalLocal, bool terminal, bool continueSegment) {
    // Runs before the point is added, so a turn back commits the old layer without the first point
    // of the new one.
    bool carved = TrackDirection(body, tuning, scale, local);
    if (HasPoints()) {
        const float d = glm::distance(_recorder.PointsLocal.back(), local);
        // An exact duplicate is refused even when terminal, as it would add no length.
        if (d <= 0 || (!terminal && d < 0.5f * body.VoxelSize())) return carved;
        _recorder.PathLength += d;
    }
    _recorder.PointsLocal.push_back(local);
    _recorder.NormalsLocal.push_back(normalLocal);
    if (_recorder.PathLength < tuning.CommitLength()) return carved;
    // Commit stands on the left of the `||`, otherwise an earlier cut in this call would skip it.
    carved = Commit(&body, tuning, scale) || carved;
    if (continueSegment && !terminal) {
        _recorder.PointsLocal.push_back(local);
        _recorder.NormalsLocal.push_back(normalLocal);
    }
    return carved;
}

bool PeelStroke::TrackDirection(VoxelPotato& body, const PeelTuning& tuning, float scale, const Vec3& local) {
    bool carved = false;
    if (_blade.HasLastCut) {
        const Vec3 step = local - _blade.LastCutLocal;
        const float voxel = body.VoxelSize();
        // The last cut point stays where it is for steps under one voxel, so slow movement adds up
        // until its direction means something.
        if (glm::dot(step, step) < voxel * voxel) return false;
        const float length = glm::length(step);
        const Vec3 direction = length > 1e-5f ? step / length : Vec3(0.0f);
        if (_blade.HasTravelDirection && glm::dot(direction, _blade.TravelDirection) < TurnBackDot) {
            // Committed while the old depth reference still holds; only then does the new layer
            // get its own reference and entry ramp.
            carved = Commit(&body, tuning, scale);
            _blade.HasDepthReference = false;
            _blade.StrokeTravel = 0;
        }
        _blade.TravelDirection = direction;
        _blade.HasTravelDirection = true;
    }
    _blade.LastCutLocal = local;
    _blade.HasLastCut = true;
    return carved;
}

bool PeelStroke::Commit(VoxelPotato* body, const PeelTuning& tuning, float scale) {
    bool carved = false;
    if (body && tuning.Behaviour && _recorder.PointsLocal.size() > 1 &&
        _recorder.PathLength >= tuning.MinCarveStrokeLength) {
        // The floor keeps the later divisions by scale finite.
        scale = std::max(std::abs(scale), 1e-4f);
        _blade.StrokeTravel += _recorder.PathLength;
        carved = CutSegment(*body, tuning, EntryRamp(tuning, scale * _blade.StrokeTravel), scale);
    }
    _recorder.Reset();
    return carved;
}

// With a half width of 0.01 and a radius of 0.04 the sagitta is 0.0001 / 0.08 = 0.00125. If the
// precise depth is larger, a press depth of 0.003 and an accuracy of 0.5 give 0.003 - 0.000875 =
// 0.002125.
float PeelStroke::CarveDepthWorld(const PeelTuning& tuning, float skinThickness, const Vec3& anchorLocal, float scale) {
    const float precise = tuning.PreciseCarveDepthFactor * std::max(skinThickness * scale, 1e-5f);
    const float w = tuning.BladeHalfWidth;
    const float r = std::max(glm::length(anchorLocal) * scale, 0.005f);
    const float sagitta = w * w / (2 * r);
    return tuning.PressDepth + tuning.BladeFollowAccuracy * (std::min(precise, sagitta) - tuning.PressDepth);
}

void PeelStroke::KeepPoints(const VoxelPotato& body, const PeelTuning& tuning, float rampFactor, float scale) {
    _points.clear();
    _normals.clear();
    _depths.clear();
    _deepest = 0;
    for (size_t i = 0; i < _recorder.PointsLocal.size(); ++i) {
        const Vec3& point = _recorder.PointsLocal[i];
        // Nearly coincident points are skipped, so fewer may remain than were recorded and
        // CutSegment must count them again.
        if (!_points.empty() && glm::dot(point - _points.back(), point - _points.back()) < 1e-6f) continue;
        const float d = CarveDepthWorld(tuning, body.SkinThickness(), point, scale) * rampFactor / scale;
        const float excess = std::max(0.0f, body.OriginalDepthAt(point) - _blade.DepthReference);
        // Ground already below the reference is cut less. With d = 2 and an excess of 1.5 the
        // depth is 0.5; with an excess of 3 it stays at the floor of 0.3.
        const float depth = std::max(0.15f * d, d - excess);
        _points.push_back(point);
        _normals.push_back(_recorder.NormalsLocal[i]);
        _depths.push_back(depth);
        _deepest = std::max(_deepest, depth);
    }
}

bool PeelStroke::CutSegment(VoxelPotato& body, const PeelTuning& tuning, float rampFactor, float scale) {
    // The first piece of a pass sets the reference from its deepest point, and later pieces reuse
    // it. Measuring again would let scrubbing dig deeper.
    if (!_blade.HasDepthReference) {
        float reference = 0;
        for (const Vec3& point : _recorder.PointsLocal) reference = std::max(reference, body.OriginalDepthAt(point));
        _blade.DepthReference = reference;
        _blade.HasDepthReference = true;
    }
    KeepPoints(body, tuning, rampFactor, scale);
    if (_points.size() < 2 || _deepest <= 0) return false;
    // The last argument is the travel at the start of this piece, because Commit has already added
    // the piece's length.
    BrushOp op = tuning.Behaviour->BuildBrush(_points, _normals, _depths, tuning.BladeHalfWidth / scale,
                                              body.VoxelSize(), _blade.StrokeTravel - _recorder.PathLength);
    const float skin = body.SkinThickness();
    op.MaxDepthBelowOriginal = 1.5f * _deepest + _blade.DepthReference;
    op.GuardDepthBelowOriginal = skin * tuning.GuardDepthFactor;
    if (op.Kind == BrushOp::KindSerratedLens) {
        // With a guard of 2 skins the teeth may reach at most 0.75 skin.
        if (op.GuardDepthBelowOriginal > 0)
            op.ToothDepth = std::min(op.ToothDepth, std::max(0.0f, op.GuardDepthBelowOriginal - 1.25f * skin));
        // Added after the limit above, so the depth cap grows only by the tooth depth really used.
        op.MaxDepthBelowOriginal += op.ToothDepth;
    }
    return body.ApplyBrush(op, false);
}
