// The live potato: the component on every loose, held, carried, parked or sold potato. It keeps the
// potato's handling flags, its look (mesh variant, rim, frost and scorch, drawn size), its rest and peel
// colliders, and the hookup to its carvable body. Interacting with a free potato starts a hand peel.
#pragma once

#include "carving/voxel_potato.h"
#include "engine/locale/localized_string.h"
#include "engine/physics/rigid_body.h"
#include "frame/interaction.h"
#include "potatoes/peeling/peel_spawn_tracker.h"
#include "potatoes/peeling/potato_scale_stack.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CarveSnapshot;

class PotatoInstance : public InteractableBehaviour {
public:
    static constexpr float FrozenThreshold = 0.35f;   ///< Frost at which a potato can no longer be taken.
    static constexpr float TrackerCellSize = 0.006f;  ///< Potato-local metres of one peel-shaving cell.
    static constexpr float DefaultSkinThickness = 0.002f;

    /// Cut faces; empty: the carving derives a flesh from the skin material.
    AssetRef<Material> fleshMaterial;
    bool useMeshColliderWhilePeeling = true;  ///< While held, collide through a convex hull of the potato.
    float carveVoxelSize = 0.0015f;           ///< Mesh-local metres; 0: the body's own default.
    int32_t carveMaxDimPerAxis = 128;         ///< 0: the body's own default.
    float maxSkinIslandArea = 1;              ///< cm² of skin a peeled potato may keep in one patch; 0 = off.
    LocalizedString prompt{"UI", "interact.take_potato"};
    LocalizedString frozenPrompt{"UI", "interact.frozen_potato"};
    bool worldPeelOnly = false;      ///< Never taken into the hand: peeled where it lies.
    AssetRef<Material> rimMaterial;  ///< The skin with its rim lit, shown while the potato is free.
    float sleepThreshold = 0.15f;    ///< Metres a second below which the body may fall asleep.
    AUTHORED_EXTENDS(PotatoInstance, InteractableBehaviour, fleshMaterial, useMeshColliderWhilePeeling, carveVoxelSize,
                     carveMaxDimPerAxis, maxSkinIslandArea, prompt, frozenPrompt, worldPeelOnly, rimMaterial,
                     sleepThreshold)

    /// Every enabled potato, in the order they were enabled.
    static const std::vector<PotatoInstance*>& All() { return s_all; }

    // Interaction.
    std::string DefaultDisplayName() const override;
    std::string Prompt() const override;
    bool CanInteract() const override;
    void OnInteract(Interactor& source) override;
    /// Starts a hand peel of a potato for the player behind an interactor; the peel session installs it.
    using HandPeelStarter = std::function<void(Interactor&, PotatoInstance&)>;
    static void SetHandPeelStarter(HandPeelStarter starter) { s_handPeel = std::move(starter); }

    // Handling.
    bool IsHeld() const { return _isHeld; }
    bool IsCarried() const { return _isCarried; }
    bool IsParked() const { return _isParked; }
    bool PeelCounted() const { return _peelCounted; }
    bool DeliveryCommitted() const { return _deliveryCommitted; }
    void SetDeliveryCommitted(bool committed) { _deliveryCommitted = committed; }
    bool ComboPopupShown() const { return _comboPopupShown; }
    void SetComboPopupShown(bool shown) { _comboPopupShown = shown; }
    void MarkPeelCounted() { _peelCounted = true; }

    /// Holds the potato still where it is (kinematic) until `Unpark`; not while held or carried.
    void Park();
    void Unpark();
    /// Unparks the potato and makes its body dynamic and still. A pile potato rests kinematic on its spot
    /// until something takes it; one that a hand takes must leave that rest, or it would hang where it is
    /// let go, and a save would keep it hanging with nothing left to wake it.
    void TakeFromRest();
    /// Taken into a hand or a tool: kinematic, without interpolation, its colliders made triggers.
    void OnGrabbed();
    /// Let go: the body and colliders as before the grab; a dynamic body leaves at `velocity` (m/s).
    void OnReleased(const Vec3& velocity);
    /// Grabbed, but carried (in a bucket) rather than held; only while the potato can be taken.
    void BeginCarry();
    void EndCarry(const Vec3& velocity);
    /// Makes the convex collider the potato peels with, once.
    void EnsurePeelCollider();

    // Carving.
    PeelSpawnTracker* Tracker() const { return _tracker.get(); }
    PeelSpawnTracker& EnsureTracker();
    /// The carvable body, made on first use from the current variant; `snapshot` restores a saved carve.
    VoxelPotato& EnsureCarveable(const CarveSnapshot* snapshot = nullptr);
    /// What the carving reports; null for an untouched potato.
    IPotatoCarveState* Carve() const { return _voxel.Get(); }
    float SkinThickness() const { return SkinThicknessOf(_baseMaterial.get()); }
    /// The material's "_SkinThickness", else 0.002 m.
    static float SkinThicknessOf(const Material* material);
    /// The voxel cap for a variant mesh, so that one larger than the authored mesh keeps its voxel size.
    static int32_t CarveMaxDimFor(const Mesh* mesh, const Mesh* authored, int32_t authoredMaxDim);
    /// Builds what carving shares between potatoes of one mesh, so that the first potato of a variant
    /// starts at once. `potatoTemplate` is the potato that the pile spawns copies of.
    static void PrewarmCarve(const PotatoInstance& potatoTemplate);
    static void PrewarmCarve(const PotatoInstance& potatoTemplate, const AssetRef<Mesh>& restMesh,
                             const std::shared_ptr<Material>& baseMaterial);

    // Look.
    int32_t Variant() const { return _variant; }
    const AssetRef<Mesh>& RestMesh() const { return _restMesh; }
    /// Shows another mesh and material (null: the authored ones) and refits the rest collider; nothing
    /// once the potato is carveable.
    void ApplyVariant(int32_t variant, const AssetRef<Mesh>& mesh, const std::shared_ptr<Material>& material);
    /// Fits a capsule rest collider around `variantMesh`; null puts the authored capsule back.
    void FitRestCapsule(const Mesh* variantMesh);
    /// While the potato lies kinematic and untaken on its spot in the pile it shows `restingMesh`, the
    /// heap's own near mesh, as the stored potatoes around it do, with a small share of its own mesh's
    /// triangles; once its body moves freely, or a hand, a tool or the knife takes it, it shows its own
    /// mesh again. Its shape, carving and colliders always follow its own mesh.
    void ShowResting(const AssetRef<Mesh>& restingMesh);
    /// The rim highlight, on the uncarved potato only: a cut potato keeps its skin and flesh. A variant
    /// shown later keeps the rim as last set, so that a potato made from the template and then given
    /// its variant shows its rim as a pooled one does when it is enabled again.
    void SetRim(bool on);
    float Frost() const { return _frost; }
    float Char() const { return _char; }
    bool IsFrozen() const { return _frost >= FrozenThreshold; }
    void SetFrost(float frost);
    void SetChar(float value);
    /// The signed tint the pile stores: positive freezes, negative scorches.
    void ApplyPileTint(float value);
    float PileTint() const { return _frost > 0 ? _frost : -_char; }
    PotatoScaleStack& Scale() { return _scale; }
    float BaseScale() const { return _scale.True(); }
    void SetTrueScale(float trueScale) { _scale.SetTrue(trueScale, Owner()); }

    // Parts.
    RigidBody* Body() const { return _body.Get(); }
    /// The peel collider while it is in use, else the rest collider.
    ::Collider* Collider() const;
    ::Collider* RestCollider() const { return _restCollider.Get(); }
    MeshCollider* PeelCollider() const { return _peelCollider.Get(); }

    /// Readies a pooled potato for reuse: every flag, tint and carve gone, the rest mesh shown.
    void ResetRuntimeState();

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void FindParts();
    void PushFrost();
    void ShowRestLook(const std::shared_ptr<Material>& material);
    /// Kinematic and in no hand, tool or carve: what keeps the pile's resting mesh on show.
    bool LiesResting() const;
    /// The material of the rest look: the rim while it is on and the skin is the authored one.
    std::shared_ptr<Material> RestMaterial() const;

    static inline std::vector<PotatoInstance*> s_all;
    static inline HandPeelStarter s_handPeel;

    Ref<RigidBody> _body;
    Ref<MeshRenderer> _renderer;
    Ref<::Collider> _restCollider;
    Ref<MeshCollider> _peelCollider;
    Ref<VoxelPotato> _voxel;
    std::unique_ptr<PeelSpawnTracker> _tracker;
    AssetRef<Mesh> _authoredMesh, _restMesh, _restingMesh;
    std::shared_ptr<Material> _authoredMaterial, _baseMaterial;
    PotatoScaleStack _scale;

    struct Capsule {
        Vec3 center{};
        float radius = 0, height = 0;
        int direction = 1;
    };
    std::optional<Capsule> _authoredCapsule;  ///< Captured on the first fit.
    bool _partsFound = false;
    bool _colliderWasTrigger = false;
    bool _kinematicBeforeGrab = false, _interpolationBeforeGrab = false, _kinematicBeforePark = false;
    bool _isHeld = false, _isCarried = false, _isParked = false;
    bool _peelCounted = false, _deliveryCommitted = false, _comboPopupShown = false;
    bool _rimOn = false;
    int32_t _variant = 0;
    float _frost = 0, _char = 0;
};
