#include <algorithm>

#include "platform/cameras/virtual_camera.h"
#include "platform/engine/input.h"
#include "platform/engine/timing.h"
#include "platform/scene/world.h"
#include "tests/playtest/level_test.h"

namespace {

using playtest::Clock;

constexpr float kHitchSeconds = 0.1f;
constexpr float kSameSpot = 0.05f;  ///< Metres.
/// The object of every figure under which its bones hang.
constexpr const char* kSkeletonName = "Body";

/// Steady frame rates from fast to slow, and busy machines on which a frame now and then lasts 0.1 s.
const std::vector<Clock> kClocks{
    {.frameSeconds = 1 / 120.f},
    {.frameSeconds = 1 / 60.f},
    {.frameSeconds = 1 / 30.f},
    {.frameSeconds = 1 / 20.f},
    {.frameSeconds = 1 / 10.f},
    {.frameSeconds = 1 / 30.f, .hitchShare = 0.05f, .hitchSeconds = kHitchSeconds, .seed = 1},
    {.frameSeconds = 1 / 60.f, .hitchShare = 0.05f, .hitchSeconds = kHitchSeconds, .seed = 2},
};

float LongestFrame(const Clock& clock) {
  return std::max(clock.frameSeconds, clock.hitchShare > 0 ? clock.hitchSeconds : 0);
}

/// Not a figure's bones, which follow its clips and, for him, the pose, nor a camera, which eases after what
/// it frames; his own place is his standstill.
bool IsStagedByTheStunt(const SceneObject& object) {
  if (object.Get<VirtualCamera>()) return false;
  for (Ref<Transform> parent = object.transform().Parent(); parent; parent = parent->Parent()) {
    if (parent->object().name == kSkeletonName) return false;
  }
  return true;
}

/// A level at the moment that its handles are up.
struct Standstill {
  float distance;                                    ///< His, along his path.
  double seconds;                                    ///< Since the run began.
  std::vector<std::pair<std::string, Vec3>> places;  ///< Of what the stunt stages, a second later.
};

/// Runs once for each level in the playing order.
class ClockTest : public LevelTest, public testing::WithParamInterface<std::string> {
 public:
  using LevelTest::LevelNames;

 protected:
  /// Plays the level on `clock` from the first tap until the handles are up. Up to the tap it is the same on
  /// every clock, so that what plays from the start of the scene, such as a co-actor's idling, does not
  /// differ either.
  Standstill Reach(const Clock& clock) {
    frameSeconds = kClocks[0].frameSeconds;
    Open(GetParam());
    const Vec2 middle = Device::Current().screenSize / 2.f;
    input::SendPress(middle);
    engine->Play(frameSeconds);
    const double runBegan = timing::Now();
    input::SendRelease(middle);

    playtest::Player player(*engine, clock);
    player.Perform(playtest::ParseTake("wait handles"));
    Standstill standstill{player.standstill.value_or(-1), timing::Now() - runBegan, {}};
    player.Perform(playtest::ParseTake("wait 1"));
    for (const auto& object : EngineState<World>().Objects()) {
      if (IsStagedByTheStunt(*object))
        standstill.places.emplace_back(object->name, object->transform().Position());
    }
    return standstill;
  }
};

TEST_P(ClockTest, HeAndWhatFreezesWithHimStandStillAtOneMomentAndInOnePlaceOnAnyClock) {
  const Standstill reference = Reach(kClocks[0]);
  for (const Clock& clock : kClocks) {
    SCOPED_TRACE(
        fmt::format("{} frames a second, {} of them hitches", 1 / clock.frameSeconds, clock.hitchShare));
    const Standstill standstill = Reach(clock);
    EXPECT_NEAR(standstill.distance, reference.distance, kSameSpot);
    EXPECT_NEAR(standstill.seconds, reference.seconds, LongestFrame(clock));
    ASSERT_EQ(standstill.places.size(), reference.places.size());
    for (std::size_t index = 0; index < reference.places.size(); ++index) {
      const auto& [name, place] = standstill.places[index];
      EXPECT_LE(glm::distance(place, reference.places[index].second), kSameSpot) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ClockTest, testing::ValuesIn(ClockTest::LevelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
