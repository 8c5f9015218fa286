/*
 * Turns the live potatoes of a scene into save records and builds them again. `CaptureAll` picks
 * the potatoes that belong in the save and has `Capture` fill a record for each; `Spawn` is the
 * way back. Whether a potato was parked on a bench has no field of its own: both directions work
 * it out from the record through `IsParkedRecord`, and `CaptureAll` refuses a potato for which
 * that answer differs from the live state. The benches of the scene must therefore be in place
 * before `Spawn` runs.
 */
#include "persistence/saves/loose_potatoes.h"

#include "carving/voxel_potato.h"
#include "engine/physics/rigid_body.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/shift_parts.h"
#include "potatoes/hand/potato_puller.h"
#include "potatoes/peeling/peel_spawn_tracker.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/pile/potato_pile_activator.h"

namespace LoosePotatoes {

namespace {

/// The one bench of `scene` whose raw box holds `point`; null for none or more than one.
Workstation* BenchHolding(const Vec3& point, const Scene* scene) {
    Workstation* found = nullptr;
    for (Workstation* bench : Workstation::All()) {
        if (!bench || !InShift(*bench, scene) || !bench->RawZoneContains(point)) continue;
        // A second match makes the place ambiguous. Giving null, not the first match, keeps the
        // answer independent of the order in which the benches are listed.
        if (found) return nullptr;
        found = bench;
    }
    return found;
}

Status CaptureCarve(PotatoInstance& potato, PotatoRecord& record) {
    auto* voxel = dynamic_cast<VoxelPotato*>(potato.Carve());
    std::shared_ptr<CarveSnapshot> carve = voxel ? voxel->ExportSnapshot() : nullptr;
    if (!carve || !carve->IsValid() || carve->VoxelCount() > SaveLimits::MaxCarveVoxels)
        return Failure{NoVoxelSnapshot};
    // Compressed once per change of the body: the body keeps the snapshot until it is cut again.
    carve->EnsureDeflated();
    record.hasBeenCut = true;
    record.carve.emplace();
    // Copied field by field so that the record carries the compressed bytes and not whatever else
    // the shared snapshot holds. A field left out here would silently come back from the save with
    // its default.
    CarveSnapshot& copy = *record.carve;
    copy.Dims = carve->Dims;
    copy.VoxelSizeParam = carve->VoxelSizeParam;
    copy.MaxDimParam = carve->MaxDimParam;
    copy.VoxelSize = carve->VoxelSize;
    copy.BandClamp = carve->BandClamp;
    copy.RemovedSkinVoxels = carve->RemovedSkinVoxels;
    copy.RemovedFleshVoxels = carve->RemovedFleshVoxels;
    copy.SeveredVoxels = carve->SeveredVoxels;
    copy.Deflated = carve->Deflated;
    return {};
}

}  // namespace

Result<PotatoRecord> Capture(PotatoInstance& potato) {
    PotatoRecord record;
    const RigidBody* body = potato.Body();
    // A kinematic body follows its object at the next step, so the object is where it is; a dynamic one
    // leads its object.
    const PhysicsBody* live = body && !body->IsKinematic() ? body->Body() : nullptr;
    // The record must hold the newest pose, because the parking test compares this position with
    // the benches' raw boxes.
    record.position = live ? live->GetPose().position : potato.Owner().Position();
    record.rotation = live ? live->GetPose().rotation : potato.Owner().Rotation();
    record.scale = potato.BaseScale();
    record.variant = potato.Variant();
    if (const IPotatoCarveState* carve = potato.Carve()) {
        record.peeledFraction = carve->PeeledFraction();
        record.wasteFraction = carve->WasteFraction();
        if (carve->HasBeenCut()) {
            if (Status carved = CaptureCarve(potato, record); !carved) return Failure{carved.Error()};
        }
    }
    // A cut potato that is kinematic without being parked stays kinematic; only the pair of cut
    // and parked is recorded as loose.
    record.isKinematic = body && body->IsKinematic() && !(record.hasBeenCut && potato.IsParked());
    if (const PeelSpawnTracker* tracker = potato.Tracker()) {
        record.hasTracker = true;
        record.trackerCells.emplace();
        record.trackerConsumed = tracker->ExportState(*record.trackerCells);
    }
    return record;
}

bool IsParkedRecord(const PotatoRecord& record, const Scene* scene) {
    return record.isKinematic && !record.hasBeenCut && BenchHolding(record.position, scene) != nullptr;
}

// On failure the records appended so far stay in `into`, so the caller has to discard them.
Status CaptureAll(const Scene* scene, std::vector<PotatoRecord>& into) {
    for (PotatoInstance* potato : PotatoInstance::All()) {
        if (!potato || !InShift(*potato, scene)) continue;
        // Tested before the skip below, so a pull blocks the save even on a potato that would not
        // be recorded.
        if (PotatoPuller::IsAnyPulling(potato)) return Failure{Pulled};
        if (!potato->Body() || potato->worldPeelOnly) continue;
        if (potato->IsHeld() || potato->IsCarried() || potato->DeliveryCommitted()) return Failure{InMotion};
        Result<PotatoRecord> record = Capture(*potato);
        if (!record.Ok()) return Failure{record.Error()};
        // A cut potato is never parked again by the restore but handed to the bench loose.
        const bool parked = potato->IsParked() && !record.Value().hasBeenCut;
        // Catches both mismatches: a parked potato whose position lies in no raw box or in two,
        // and a kinematic one that is not parked but lies in a raw box, which the restore would
        // wrongly seat.
        if (parked != IsParkedRecord(record.Value(), scene)) return Failure{Unrepresentable};
        into.push_back(std::move(record).Value());
    }
    return {};
}

Status Spawn(const PotatoRecord& record, const Scene* scene, PotatoPileActivator& activator, float peelThreshold) {
    const bool parked = IsParkedRecord(record, scene);
    bool inPile = false;
    if (PotatoPileRenderer* pile = activator.PileRenderer(); pile && !parked && !record.hasBeenCut) {
        if (const PotatoPileData* data = pile->Store().Data()) {
            const Bounds box = data->Box();
            // Half a unit of slack on each side: a box from 0 to 2 on an axis accepts positions
            // from -0.5 to 2.5.
            const Vec3 margin(0.5f);
            inPile = glm::all(glm::greaterThanEqual(record.position, box.min - margin)) &&
                     glm::all(glm::lessThanEqual(record.position, box.max + margin));
        }
    }
    // A parked potato is spawned as not kinematic, since seating it is left to the bench further
    // down.
    PotatoInstance* potato = activator.SpawnLoaded(record.position, SaveLimits::RotationOrNone(record.rotation),
                                                   record.scale, record.isKinematic && !parked, inPile, record.variant);
    if (!potato) return Failure{"Could not make a saved potato."};
    // The carve has to be restored before the peel test at the end, which asks the potato's carve
    // first.
    if (record.hasBeenCut && record.carve) potato->EnsureCarveable(&*record.carve);
    if (record.hasTracker)
        potato->EnsureTracker().ImportState(record.trackerCells.value_or(std::vector<int64_t>{}),
                                            record.trackerConsumed);
    if (parked) {
        if (Workstation* bench = BenchHolding(record.position, scene)) bench->SeatRestored(*potato);
    }
    if (record.hasBeenCut) {
        IPotatoCarveState* carve = potato->Carve();
        // The saved fraction decides only when the potato has no carve: with a threshold of 0.9, a
        // saved 0.93 counts as peeled.
        if (carve ? carve->IsPeeledClean(peelThreshold) : record.peeledFraction >= peelThreshold)
            potato->MarkPeelCounted();
    }
    return {};
}

}  // namespace LoosePotatoes
