#include "persistence/save_fixture.h"

#include <cctype>
#include <string>

namespace SaveFixture {

Bytes Hex(std::initializer_list<std::string_view> lines) {
    Bytes bytes;
    for (std::string_view line : lines) {
        line = line.substr(0, line.find("//"));
        std::string digits;
        for (char c : line) {
            if (std::isxdigit(static_cast<unsigned char>(c))) digits.push_back(c);
        }
        for (size_t at = 0; at + 1 < digits.size(); at += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

namespace {

Quat Identity() { return glm::identity<Quat>(); }

CarveSnapshot SmallCarve() {
    CarveSnapshot carve;
    carve.Dims = IVec3(2);
    carve.VoxelSizeParam = 0.25f;
    carve.MaxDimParam = 64;
    carve.VoxelSize = 0.25f;
    carve.BandClamp = 0.5f;
    carve.RemovedSkinVoxels = 1;
    carve.RemovedFleshVoxels = 2;
    // One stored Deflate block of the eight voxel bytes.
    carve.Deflated = {0x01, 0x08, 0x00, 0xF7, 0xFF, 0, 0, 0, 5, 0, 0, 0, 0};
    return carve;
}

}  // namespace

SaveSnapshot SmallShift() {
    SaveSnapshot s;
    s.utcTicks = SavedAt;
    s.summary = {5, 5, 1, 1250, 90.0f, false, 0, 2, 0.0f, "Ab"};
    s.bakedTotal = 2;
    s.removedBaked = {1};
    s.pile = {{Vec3(1, 2, 3), Identity(), 1.0f, 0, 3, 0}};
    s.expectedTotal = 5;
    PotatoRecord potato;
    potato.position = Vec3(0.5f, 0.25f, -2.0f);
    potato.rotation = Identity();
    potato.scale = 1.0f;
    potato.isKinematic = true;
    potato.hasBeenCut = true;
    potato.peeledFraction = 0.75f;
    potato.wasteFraction = 0.125f;
    potato.carve = SmallCarve();
    potato.hasTracker = true;
    potato.trackerConsumed = 0.5f;
    potato.trackerCells = std::vector<int64_t>{7};
    potato.variant = 1;
    s.potatoes = {potato};
    s.currency = 1250;
    s.upgradeLevels = {{UpgradeId::BladeWidth, 2}};
    s.statPeeled = 1;
    s.statEarned = 1250;
    s.sacks = {{Vec3(4, 0, 5), Identity(), 2, -1}};
    s.hasQuest = true;
    s.quest.activeId = 2;
    s.quest.completedIds = {0, 1};
    s.quest.objectives = {{"q", 3, 1}};
    s.statSacksRipped = 1;
    s.hasPlayer = true;
    s.playerPosition = Vec3(1, 0.5f, -2);
    s.playerYaw = 90;
    s.playerPitch = -10;
    s.letters = {{"L1", LetterState::Read, LetterQuality::Rough, {1.0f, -1, 0.25f, 0.5f}}};
    return s;
}

// clang-format off
Bytes SmallShiftBytes() {
    return Hex({
        "51 5A 52 58",                         // magic "QZRX"
        "2B 00 00 00",                         // version 43
        "00 00 9C E8 6A 0D DC 48",             // time: UTC kind, 638400000000000000 ticks
        "05 00 00 00  05 00 00 00  01 00 00 00", // pileRemaining 5, pileTotal 5, peeled 1
        "E2 04 00 00 00 00 00 00",             // currency 1250
        "00 00 B4 42",                         // playSeconds 90
        "00 00 02",                            // finished false, ending 0, difficulty Hard
        "00 00 00 00",                         // progress 0
        "02 41 62",                            // name "Ab"
        // 1: baked total 2, not all removed, removed [1]
        "02 00 00 00  00  01 00 00 00  01 00 00 00",
        // 2: one pile entry: position (1, 2, 3), rotation (0, 0, 0, 1), scale 1
        "01 00 00 00  00 00 80 3F  00 00 00 40  00 00 40 40",
        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 80 3F  00 00 80 3F",
        "05 00 00 00",                         // 3: expected total 5
        // 4: one potato: position (0.5, 0.25, -2), rotation (0, 0, 0, 1), scale 1, kinematic, cut
        "01 00 00 00  00 00 00 3F  00 00 80 3E  00 00 00 C0",
        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 80 3F  00 00 80 3F  01  01",
        "00 00 40 3F  00 00 00 3E  01",        // peeled 0.75, waste 0.125, carve present
        "02 00 00 00  02 00 00 00  02 00 00 00", // carve grid 2 x 2 x 2
        "00 00 80 3E  40 00 00 00  00 00 80 3E  00 00 00 3F", // voxel size 0.25, cap 64, step 0.25, band 0.5
        "01 00 00 00  02 00 00 00  00 00 00 00", // removed skin 1, flesh 2, severed 0
        "0D 00 00 00  01 08 00 F7 FF  00 00 00 05 00 00 00 00", // 13 bytes of raw Deflate
        "01  00 00 00 3F  01 00 00 00  07 00 00 00 00 00 00 00", // tracker: consumed 0.5, cells [7]
        "00 00 00 00  00 00 00 00  00 00 00 00", // no splats, no splat list, no rot
        "E2 04 00 00 00 00 00 00  01 00 00 00  01  02 00 00 00", // 5: currency 1250; upgrade 1 at level 2
        "01 00 00 00  00 00 00 00  E2 04 00 00 00 00 00 00", // 6: peeled 1, sold 0, earned 1250
        "00",                                  // 7: no boss
        // 8: one sack at (4, 0, 5), rotation (0, 0, 0, 1), 2 potatoes
        "01 00 00 00  00 00 80 40  00 00 00 00  00 00 A0 40",
        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 80 3F  02 00 00 00",
        "00 00 00 00  00 00 00 00  00  00 00 00 00", // 9: ruined, knife, auto rotate, machine peeled
        "00 00 00 00",                         // 10: no hidden items
        // 11: quest: active page 2, completed [0, 1], objective "q" at 3 from 1
        "01  02  02 00 00 00  00 01  01 00 00 00  01 71",
        "03 00 00 00 00 00 00 00  01 00 00 00 00 00 00 00",
        "00 00 00 00",                         // 12: no story choices
        "00 00 00 00  00 00 00 00  01 00 00 00", // 13: found items, skill points, sacks ripped 1
        "00 00 00",                            // 14: sign, storm, flamethrower
        "00 00 00 00  00 00 00 00",            // 15: no snow or thaw operations
        "03",                                  // 16: pile entry variant 3
        "01",                                  // 17: potato variant 1
        "00",                                  // 18: no wheelbarrow
        "FF",                                  // 19: sack not in the wheelbarrow
        "00 00 00 00",                         // 20: drop bucket
        "00 00 00 00",                         // 21: potato machine peel depth 0
        "00  00 00 00 00  00 00 00 00",        // 22: radio, puppy feeds, puppy satiety
        "00 00 00 00",                         // 23: no guides
        "00 00 00 00",                         // 24: unused word
        "01  00 00 80 3F  00 00 00 3F  00 00 00 C0  00 00 B4 42  00 00 20 C1", // 25: player (1, 0.5, -2), 90, -10
        "00 00 00 00",                         // 26: no doors
        // 27: letter "L1", read, rough, cut progress 1, direction -1, deviation 0.25, pressed 0.5 s
        "01 00 00 00  02 4C 31  02  01  00 00 80 3F  FF  00 00 80 3E  00 00 00 3F",
        "00 00 00 00  00 00 00 00",            // 28: darts, smoke delay
        "00  00 00 00 00  00 00 00 00  00 00 00 00", // 29: quota
        "00 00 00 00",                         // 30: no knife edges
        "00  00 00 00 00",                     // 31: no bomb record, no bombs
        "00 00 00 00",                         // 32: no cooldowns
    });
}

SaveSnapshot ForeignStates() {
    SaveSnapshot s;
    s.allBakedRemoved = true;
    s.boss = BossRecord{3, 0.5f, 0.25f};
    s.selectedKnife = 1;
    s.autoRotateOn = true;
    s.hiddenItems = {{"h", 2}};
    s.storyChoices = {{"s", 1, 2}};
    s.skillGrantedPoints = 4;
    s.pileSignRaised = s.snowStormStruck = s.flamethrowerOwned = true;
    s.snowOps = {Vec4(1, 2, 3, 4)};
    s.thawOps = {Vec4(0.5f)};
    s.hasBarrow = true;
    s.barrowPosition = Vec3(1, 2, 3);
    s.barrowRotation = Identity();
    s.dropBucketStored = 4;
    s.radioSwitchedOff = true;
    s.puppyFeeds = 2;
    s.puppySatiety = 0.5f;
    s.guidesDone = std::vector<std::string>{"g"};
    s.doors = {{"d", true}};
    s.dartsHighScore = 7;
    s.smokeDelayPeels = 3;
    s.quotaStarted = true;
    s.quotaPeeledAtCut = 1, s.quotaTarget = 2, s.quotaLost = 3;
    s.knifeEdges = {{"k", 0.75f}};
    s.hasBombRecord = true;
    s.bombs = {{Vec3(0), Identity(), true}};
    s.troubleshootCooldowns = {{"c", 2.0f}};
    return s;
}

Bytes ForeignStatesBytes() {
    return Hex({
        "51 5A 52 58  2B 00 00 00  00 00 00 00 00 00 00 00", // magic, version 43, time 0
        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00", // empty summary
        "00 00 00  00 00 00 00  00",           // finished, ending, difficulty, progress, no name
        "00 00 00 00  01",                     // 1: baked total 0, all removed: no index list
        "00 00 00 00  00 00 00 00  00 00 00 00", // 2: no pile; 3: total 0; 4: no potatoes
        "00 00 00 00 00 00 00 00  00 00 00 00", // 5: no money, no upgrades
        "00 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00", // 6: statistics
        "01  03 00 00 00  00 00 00 3F  00 00 80 3E", // 7: boss: state 3, peeled 0.5, waste 0.25
        "00 00 00 00",                         // 8: no sacks
        "00 00 00 00  01 00 00 00  01  00 00 00 00", // 9: knife 1, auto rotate on
        "01 00 00 00  01 68  02 00 00 00",     // 10: hidden item "h" twice
        "00",                                  // 11: no quest
        "01 00 00 00  01 73  01  02",          // 12: story choice "s", option 1, faction 2
        "00 00 00 00  04 00 00 00  00 00 00 00", // 13: 4 skill points
        "01 01 01",                            // 14: sign, storm, flamethrower
        "01 00 00 00  00 00 80 3F  00 00 00 40  00 00 40 40  00 00 80 40", // 15: snow (1, 2, 3, 4)
        "01 00 00 00  00 00 00 3F  00 00 00 3F  00 00 00 3F  00 00 00 3F", //     thaw (0.5, ...)
        "01  00 00 80 3F  00 00 00 40  00 00 40 40", // 18: wheelbarrow at (1, 2, 3)
        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 80 3F", //     rotation (0, 0, 0, 1)
        "04 00 00 00",                         // 20: drop bucket 4
        "01  02 00 00 00  00 00 00 3F",        // 22: radio off, fed twice, satiety 0.5
        "01 00 00 00  01 67",                  // 23: guide "g"
        "00 00 00 00",                         // 24: unused word
        "00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00", // 25: no player
        "01 00 00 00  01 64  01",              // 26: door "d" open
        "00 00 00 00",                         // 27: no letters
        "07 00 00 00  03 00 00 00",            // 28: darts 7, smoke delay 3
        "01  01 00 00 00  02 00 00 00  03 00 00 00", // 29: quota started, 1, 2, 3
        "01 00 00 00  01 6B  00 00 40 3F",     // 30: knife "k" at 0.75
        "01  01 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00", // 31: bomb record; bomb at 0
        "00 00 00 00  00 00 00 00  00 00 00 00  00 00 80 3F  01", //     rotation (0, 0, 0, 1), buried
        "01 00 00 00  01 63  00 00 00 40",     // 32: cooldown "c" 2
    });
}
// clang-format on

namespace {

/// A carved body of `size` voxels a side whose bytes say how deep each voxel was cut.
CarveSnapshot CarvedBody(int size, int cuts) {
    CarveSnapshot carve;
    carve.Dims = IVec3(size);
    carve.VoxelSizeParam = carve.VoxelSize = 0.004f;
    carve.MaxDimParam = 48;
    carve.BandClamp = 0.012f;
    carve.Raw.assign(size_t(size) * size * size, 0);
    for (int cut = 0; cut < cuts; ++cut) carve.Raw[size_t(cut) * 37 % carve.Raw.size()] = uint8_t(1 + cut % 200);
    carve.RemovedSkinVoxels = cuts;
    carve.EnsureDeflated();
    return carve;
}

PotatoRecord LoosePotato(int index) {
    PotatoRecord potato;
    potato.position = Vec3(2.0f + 0.3f * index, 0.9f, -1.5f + 0.1f * index);
    potato.rotation = glm::angleAxis(0.4f * index, glm::normalize(Vec3(1, 2, 0.5f)));
    potato.scale = 0.9f + 0.02f * index;
    potato.isKinematic = index % 3 == 0;
    potato.variant = index % 4;
    if (index % 2 == 0) {
        potato.hasBeenCut = true;
        potato.peeledFraction = 0.1f * index;
        potato.wasteFraction = 0.01f * index;
        potato.carve = CarvedBody(12 + index, 40 * (index + 1));
    }
    if (index == 1) {
        potato.hasTracker = true;
        potato.trackerConsumed = 0.35f;
        potato.trackerCells = std::vector<int64_t>{12, -4, 1LL << 40};
    }
    return potato;
}

}  // namespace

SaveSnapshot ShiftOfRealSize() {
    SaveSnapshot s;
    s.utcTicks = SavedAt;
    s.summary = {240, 240, 14, 183450, 1234.5f, false, 0, 0, 0.0f, "Night shift"};
    s.bakedTotal = 200;
    for (int index = 0; index < 30; index += 3) s.removedBaked.push_back(index);
    for (int index = 0; index < 30; ++index) {
        const Quat turn = glm::angleAxis(0.2f * index, Vec3(0, 1, 0));
        s.pile.push_back({Vec3(-3 + 0.2f * index, 0.1f * (index % 5), 4 - 0.15f * index), turn, 1.0f, 0, index % 5, 0});
    }
    for (int index = 0; index < 8; ++index) s.potatoes.push_back(LoosePotato(index));
    s.sacks = {{Vec3(6, 0.4f, 2), glm::angleAxis(1.0f, Vec3(0, 1, 0)), 5, -1},
               {Vec3(6.8f, 0.4f, 2.5f), glm::angleAxis(-0.5f, Vec3(0, 1, 0)), 7, -1}};
    s.expectedTotal = 30 + 8 + (200 - 10) + 12;
    s.currency = 183450;
    s.upgradeLevels = {{UpgradeId::AutoRotate, 1}, {UpgradeId::Stamina, 3}, {UpgradeId(5), 1}};
    s.statPeeled = 14, s.statSold = 11, s.statEarned = 201000, s.statRuined = 2, s.statSacksRipped = 3;
    s.hasQuest = true;
    s.quest.activeId = 3;
    s.quest.completedIds = {0, 1, 2};
    s.quest.objectives = {{"3:0", 9, 2}, {"3:4", 1, 0}};
    s.hasPlayer = true;
    s.playerPosition = Vec3(2.5f, 1.0f, -0.75f);
    s.playerYaw = 137.5f, s.playerPitch = 12.25f;
    s.letters = {{"directive_01", LetterState::Read, LetterQuality::Clean, {1, 1, 0.05f, 2.5f}},
                 {"ration_note", LetterState::OnDesk, LetterQuality::Torn, {0.4f, -1, 0.2f, 0.75f}}};
    return s;
}

}  // namespace SaveFixture
