/*
 * Runs the input service as a system of a world and checks that a component sees a key press in
 * the very frame that reads it, and once only.
 */
#include "input_fixture.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace {
/// Jumps on the frame that Jump was pressed, as game code reads it.
class Jumper : public Component {
public:
    AUTHORED(Jumper)
    InputAction* jump = nullptr;
    int jumps = 0;

private:
    void Frame() override { jumps += jump->WasPressedThisFrame() ? 1 : 0; }
};
}  // namespace

TEST_F(InputTest, ComponentsSeeTheInputOfTheFrameTheyRunIn) {
    Time::Reset();
    World world;
    world.AddSystem(input, SystemPhase::ReadInput);
    Jumper& jumper = world.CreateObject("Player").AddComponent<Jumper>();
    jumper.jump = &Action("Jump");
    input.Queue(keyboard.Id(), Keyboard::KeyEvent(Key::Space, true));
    // The key is up again before the first frame runs, yet that frame counts one jump and the
    // second adds none.
    input.Queue(keyboard.Id(), Keyboard::KeyEvent(Key::Space, false));
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(jumper.jumps, 1);
    EXPECT_EQ(input.Frame(), 2u);
}
