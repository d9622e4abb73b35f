#include "sdk/centralizer.h"

#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

namespace {

using SdkCentralizerTest = EngineTest;

TEST_F(SdkCentralizerTest, ItHasARunnerOfItsOwnThatIsPersistentAtOnce) {
  VEKT::Centralizer::Init();
  RunFrames();

  int calls = 0;
  const auto count = [&] { ++calls; };
  // Asked for this late in the frame, the runner has had no frame of its own when the scene goes.
  tween::DelayedCall(SceneObject::Create("Caller"), 0, [&] {
    KelvaneSDK::Centralizer::Add_DelayedAct(count, 0.1f);
    scenes::Load("second");
  });
  RunSeconds(1);

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scenes::FindAll<ActionRunner>().size(), 2u);
}

}  // namespace
