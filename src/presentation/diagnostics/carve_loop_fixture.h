// An internal check of the smallest carving loop, driven only by the touch gamepad's actions: take the
// potato, move and turn it, cut it with one fixed short stroke, and drop it into the raw or the peeled
// bin. Each step writes one "INTERNAL fixture:" line to the log, so that a tester can follow on the
// device that touch reaches the actions and that a stroke removes skin. Whoever places it calls
// `Configure` before it starts.
#pragma once

#include "carving/carve_mesh_binding.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string_view>

class InputAction;
class InputActionAsset;
class InputActionMap;
class InputSystem;
class Mesh;

class CarveLoopFixture : public Component {
public:
    enum class Stage : int32_t { Counter, Held, RawBin, PeeledBin };

    /// What a report of the loop would hold; nothing fills one yet.
    struct Snapshot {
        int32_t version = 1;
        int32_t stage = 0;
        int32_t skin = 0;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    Ref<CarveMeshBinding> potato;
    float step = 0;       ///< Requested voxel step of the carve field, metres.
    int32_t maxAxis = 0;  ///< Most voxels along one axis.
    bool automate = false;
    AUTHORED(CarveLoopFixture, potato, step, maxAxis, automate)

    void Configure(const InputActionAsset* originalActions, CarveMeshBinding* instance,
                   std::shared_ptr<Mesh> sourceMesh, float requestedStep, int32_t maxDim, bool runAutomation);

    /// The action of that name in the copy's "Player" map; throws when there is none.
    InputAction& Action(std::string_view name) const;

    Stage CurrentStage() const { return _stage; }
    int32_t SkinRemoved() const { return _skinRemoved; }
    static std::string_view StageName(Stage stage);

private:
    void Start() override;
    void Frame() override;
    void Destroyed() override;
    void CopyActions();
    void ListenForRequests();
    bool ReleasedByBack();
    void TakePotato();
    void PlanStroke();
    void MoveAndTurn();
    void Cut();
    void Deposit(bool raw, bool peeled);

    const InputActionAsset* _actionSource = nullptr;
    std::shared_ptr<Mesh> _source;
    InputSystem* _input = nullptr;
    InputActionAsset* _actions = nullptr;
    InputActionMap* _player = nullptr;
    Stage _stage = Stage::Counter;
    bool _takeRequested = false, _attackRequested = false, _rawRequested = false, _peeledRequested = false;
    int32_t _skinRemoved = 0;
    bool _moveReported = false, _rotateReported = false;
    Vec3 _strokeStart{0}, _strokeEnd{0};
    Subscriptions _requests;
};
