/*
 * Runs a one-way sequence of stages from `Counter` through `Held` to one of the two bins. `Start`
 * relies on what `Configure` stored: it loads a private copy of the actions, subscribes to four of
 * them and works out the one stroke that every cut uses. The callbacks set flags, and `Frame`
 * takes and clears them before acting on them. `_skinRemoved` ties cutting to depositing, since it
 * decides which bin accepts the potato.
 */
#include "presentation/diagnostics/carve_loop_fixture.h"

#include "carving/carve_mesh_binding.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "frame/input/touch_gamepad.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace {
constexpr float MoveSpeed = 0.2f;      ///< Metres a second at a full stick.
constexpr float TurnSpeed = 120;       ///< Degrees a second at a full stick.
constexpr float StrokeLength = 0.01f;  ///< Metres.
constexpr float BinOffset = 0.35f;     ///< Metres along world x from where the potato was.
}  // namespace

std::string_view CarveLoopFixture::StageName(Stage stage) {
    // Indexed by the enum's value, so the order must match `Stage`, and a new stage needs a name
    // here.
    static constexpr std::array<std::string_view, 4> Names{"Counter", "Held", "RawBin", "PeeledBin"};
    return Names[static_cast<size_t>(stage)];
}

void CarveLoopFixture::Configure(const InputActionAsset* originalActions, CarveMeshBinding* instance,
                                 std::shared_ptr<Mesh> sourceMesh, float requestedStep, int32_t maxDim,
                                 bool runAutomation) {
    _actionSource = originalActions;
    potato = instance;
    _source = std::move(sourceMesh);
    step = requestedStep;
    maxAxis = maxDim;
    automate = runAutomation;
}

InputAction& CarveLoopFixture::Action(std::string_view name) const {
    // `_player` is null until `CopyActions` has found the map and again after `Destroyed`; asking
    // then throws just as a missing name does.
    InputAction* action = _player ? _player->FindAction(name) : nullptr;
    if (!action) throw std::runtime_error(fmt::format("The fixture's input has no action '{}'.", name));
    return *action;
}

void CarveLoopFixture::Start() {
    CopyActions();
    PlanStroke();
}

// A copy of its own, so that restricting it to the touch gamepad leaves the game's bindings alone.
void CarveLoopFixture::CopyActions() {
    if (!_actionSource || !Engine::Exists()) throw std::runtime_error("The fixture has no actions to copy.");
    _input = &Engine::Current().Input();
    _actions = _input->LoadActions(_actionSource->SourceText(), _actionSource->Name() + " (fixture copy)");
    if (!_actions) throw std::runtime_error("The fixture's copy of the actions cannot be read.");
    const TouchGamepad* touch = GetComponent<TouchGamepad>();
    // With no touch gamepad or no device behind it, the copy stays unrestricted.
    if (const Gamepad* device = touch ? touch->Device() : nullptr)
        for (const auto& map : _actions->Maps()) map->RestrictToDevice(device->Id());
    _player = _actions->FindMap("Player");
    if (!_player) throw std::runtime_error("The fixture's input has no map 'Player'.");
    // Must follow the map lookup, because `Action` searches `_player`. If one of the four actions
    // is missing, this throws before the map is enabled.
    ListenForRequests();
    _player->Enable();
}

// The callbacks only raise flags; the next frame takes them.
void CarveLoopFixture::ListenForRequests() {
    const std::pair<const char*, bool*> requests[] = {{"Interact", &_takeRequested},
                                                      {"Attack", &_attackRequested},
                                                      {"HandDropPeeled", &_peeledRequested},
                                                      {"HandDropUnpeeled", &_rawRequested}};
    // Each handler copies the flag's address, because the array is gone once this function
    // returns. The address points into this component, so the subscriptions must not outlive it.
    for (const auto& [name, flag] : requests)
        _requests.Add(Action(name).OnPerformed.Subscribe([flag = flag](const ActionContext&) { *flag = true; }));
}

void CarveLoopFixture::PlanStroke() {
    // Without a first triangle both stroke ends stay at the origin.
    if (!_source || _source->SubMeshCount() == 0 || _source->Triangles(0).size() < 3) return;
    const std::vector<Vec3>& positions = _source->Positions();
    const std::vector<uint32_t>& triangles = _source->Triangles(0);
    const Vec3 a = positions.at(triangles[0]), b = positions.at(triangles[1]), c = positions.at(triangles[2]);
    // The stroke starts at the triangle's centre and runs along its first edge. For corners (0, 0,
    // 0), (0.03, 0, 0) and (0, 0.03, 0) it goes from (0.01, 0.01, 0) to (0.02, 0.01, 0).
    _strokeStart = (a + b + c) / 3.0f;
    const float length = glm::length(b - a);
    // An edge of almost no length gives no direction, and the stroke shrinks to a point instead of
    // dividing by zero.
    const Vec3 direction = length > 0.00001f ? (b - a) / length : Vec3(0);
    _strokeEnd = _strokeStart + direction * StrokeLength;
}

void CarveLoopFixture::Frame() {
    if (ReleasedByBack() || !_player) return;
    // All four flags are cleared even when the stage cannot use them, so an attack pressed at the
    // counter does not cut later. Taking comes first below, so a take and an attack in one frame
    // both count.
    const bool take = std::exchange(_takeRequested, false), attack = std::exchange(_attackRequested, false);
    const bool raw = std::exchange(_rawRequested, false), peeled = std::exchange(_peeledRequested, false);
    if (take && _stage == Stage::Counter) TakePotato();
    if (_stage != Stage::Held) return;
    MoveAndTurn();
    if (attack) Cut();
    Deposit(raw, peeled);
}

// The phone's back button arrives as Escape: it lets go of everything, requests included.
bool CarveLoopFixture::ReleasedByBack() {
    // Returning true also makes `Frame` skip its remaining work, so the potato neither moves nor
    // is cut in that frame.
    if (!_input || !_input->WasKeyPressedThisFrame(Key::Escape)) return false;
    if (TouchGamepad* touch = GetComponent<TouchGamepad>()) touch->ResetInput();
    _takeRequested = _attackRequested = _rawRequested = _peeledRequested = false;
    Log::Info("INTERNAL fixture: Android Back released all inputs.");
    return true;
}

void CarveLoopFixture::TakePotato() {
    if (!potato || !_source) throw std::runtime_error("The fixture has no potato or no mesh to carve.");
    potato->BeginCarve(_source, step, maxAxis, 0.025f);
    _stage = Stage::Held;
    Log::Info("INTERNAL fixture: Interact took the potato.");
}

void CarveLoopFixture::MoveAndTurn() {
    SceneObject& body = potato->Owner();
    const float dt = Time::Delta();
    const Vec2 move = Action("Move").ReadVector2();
    // The stick's y drives world z, so the potato keeps its height. A full stick held for half a
    // second moves it 0.1 m.
    body.SetPosition(body.Position() + Vec3(move.x, 0, move.y) * (dt * MoveSpeed));
    // The flag is exchanged only when the stick is off centre, so the line is logged once, at the
    // first real movement.
    if (move != Vec2(0) && !std::exchange(_moveReported, true)) Log::Info("INTERNAL fixture: Move consumed.");
    if (!Action("PeelRotate").IsPressed()) return;
    const Vec2 look = Action("Look").ReadVector2();
    const Quat pitch = glm::angleAxis(glm::radians(look.y * TurnSpeed * dt), Vec3(1, 0, 0));
    const Quat yaw = glm::angleAxis(glm::radians(look.x * TurnSpeed * dt), Vec3(0, 1, 0));
    // Both turns multiply from the left, so they are about world axes, pitch first and then yaw,
    // however the potato is already turned. A full sideways stick for 0.75 s yaws it 90 degrees.
    body.SetRotation(yaw * pitch * body.Rotation());
    if (look != Vec2(0) && !std::exchange(_rotateReported, true))
        Log::Info("INTERNAL fixture: simultaneous Look and PeelRotate consumed.");
}

void CarveLoopFixture::Cut() {
    // The points are in the potato's local space, so moving or turning it does not change where
    // the cut falls.
    const Vec3 points[] = {_strokeStart, _strokeEnd};
    _skinRemoved += potato->ApplyLocalStroke(points, 0.01f, 0.004f, 0.003f, 0.005f).SkinRemoved;
    Log::Info("INTERNAL fixture: Attack removed {} cumulative skin voxels.", _skinRemoved);
}

// Unpeeled goes to the raw bin, peeled to the peeled one; the wrong bin for the potato is ignored.
void CarveLoopFixture::Deposit(bool raw, bool peeled) {
    // One removed skin voxel is enough to count as peeled. With 12 removed only `peeled` is
    // accepted and the potato shifts by +0.35 m in x; with 0 only `raw` is, and it shifts by -0.35
    // m.
    const bool cut = _skinRemoved > 0;
    if (!(cut ? peeled : raw)) return;
    _stage = cut ? Stage::PeeledBin : Stage::RawBin;
    Log::Info("INTERNAL fixture: deposit {}.", StageName(_stage));
    SceneObject& body = potato->Owner();
    body.SetPosition(body.Position() + Vec3(cut ? BinOffset : -BinOffset, 0, 0));
}

void CarveLoopFixture::Destroyed() {
    // The handlers sit on the copy's actions and write into this component, so they go before the
    // copy is unloaded.
    _requests.Clear();
    // The engine may have gone before the scene, taking its assets, the copy included, with it.
    if (_actions && Engine::Exists() && &Engine::Current().Input() == _input) _input->UnloadActions(*_actions);
    _actions = nullptr;
    _player = nullptr;
}
