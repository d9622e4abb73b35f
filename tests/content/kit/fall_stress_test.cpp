#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>

#include "content/kit/figure/figure.h"
#include "content/kit/set/prop.h"
#include "game/stunt/ragdoll.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "tests/support/engine_test.h"

namespace kit {
namespace {

using enum HumanBone;

/// A number from the environment, or `fallback`.
int Setting(const char* name, int fallback) {
  const char* setting = std::getenv(name);
  return setting ? std::atoi(setting) : fallback;
}

/// Falls of each kind. Set `FALL_SEEDS` for a stress run, such as 1000, and `FALL_FIRST_SEED` for falls that
/// a run from seed 1 never sees: a change that is tried against the same seeds again and again can come to
/// suit those seeds alone.
int FallCount() {
  return Setting("FALL_SEEDS", 6);
}

int FirstSeed() {
  return Setting("FALL_FIRST_SEED", 1);
}

constexpr float kSecondsToRest = 4;
/// For which he must then stay at rest: a moment of rest proves little where a gate pounds on, since it can
/// strike him again.
constexpr float kSecondsWatched = 1;
constexpr float kRestingSpeed = 0.05f;    ///< Metres a second.
constexpr float kWidestOpening = 0.02f;   ///< Metres between a bone and the place that its joint holds it to.
constexpr float kDeepestOverlap = 0.02f;  ///< Metres of a body that may be inside a prop.

constexpr float kForever = std::numeric_limits<float>::infinity();

enum class FallKind { Push, Bar, Truck, Crush };

const char* NameOf(FallKind kind) {
  constexpr const char* kNames[] = {"push", "bar", "truck", "crush"};
  return kNames[static_cast<int>(kind)];
}

/// Moves a prop as a tween would: along `velocity` until `stopsAt`, and then, if it `pounds`, up by `lift`
/// and down again for ever, as a gate that has shut on someone does.
struct PropDriver final : Component {
  void OnFrame() override {
    const double time = timing::Now();
    if (time < stopsAt) {
      transform().SetPosition(transform().Position() + velocity * timing::Delta());
      restingHeight = transform().Position().y;
    } else if (pounds) {
      constexpr float kHalfBeat = 0.4f;  // Seconds.
      const float beat = static_cast<float>(std::fmod(time - stopsAt, 2 * kHalfBeat)) / kHalfBeat;
      const float rest = 1 - std::min(beat, 2 - beat);
      const float rise = 1 - rest * rest;
      const Vec3 at = transform().Position();
      transform().SetPosition({at.x, restingHeight + lift * rise, at.z});
    }
  }

  Vec3 velocity = kZero;
  /// Game time. A stress run plays more than an hour of it, where a float is off by tenths of a millisecond.
  double stopsAt = kForever;
  bool pounds = false;
  float lift = 0.4f;
  float restingHeight = 0;
};

/// What a fall left behind, `kSecondsToRest` after it and in the time watched after that.
struct Outcome {
  bool IsAtRest() const { return fastest < kRestingSpeed; }
  bool IsWhole() const { return widestOpening < kWidestOpening; }

  float fastest = 0;        ///< Metres a second, of his fastest body at any time watched.
  float widestOpening = 0;  ///< Metres, of his widest joint.
  bool isInsideAProp = false;
};

/// Throws the stuntman down in one of the ways that the levels do, from a pose, a push and a timing that a
/// seed picks, and sees how he lies a few seconds later.
class FallStressTest : public EngineTest, public testing::WithParamInterface<FallKind> {
 protected:
  FallStressTest() { frameSeconds = 1 / 30.f; }

  Outcome Fall(int seed) {
    // A seed is the same fall however many came before it, so that a failing one can be played on its own.
    timing::RestartPhysicsSteps();
    _dice.seed(seed);
    _props.clear();
    _root = SceneObject::Create("Fall");
    _root->CreateChild("Floor")->Add<BoxCollider>(Vec3(80, 2, 80))->center = kDown;
    const AnimationClip clips[] = {clips::Idle(), clips::Run(),  clips::Walk(), clips::Slide(),
                                   clips::Jump(), clips::Dive(), clips::Roll(), clips::Celebrate()};
    Build([&] {
      _figure = MakeFigure(*_root, looks::Stuntman(), AnimatorController(OneOf(clips)),
                           {.turn = Between(-180, 180)});
    });
    RunSeconds(Between(0.1f, 0.8f));

    switch (GetParam()) {
      case FallKind::Push: Push(); break;
      case FallKind::Bar: Bar(); break;
      case FallKind::Truck: Truck(); break;
      case FallKind::Crush: Crush(); break;
    }
    RunSeconds(kSecondsToRest);
    Outcome outcome = Judge();
    for (float watched = 0; watched < kSecondsWatched; watched += frameSeconds) {
      RunFrames();
      outcome.fastest = std::max(outcome.fastest, FastestSpeed());
    }
    _root->Destroy();
    RunFrames();
    return outcome;
  }

 private:
  float Between(float least, float most) { return std::uniform_real_distribution(least, most)(_dice); }
  bool Sometimes() { return Between(0, 1) < 0.5f; }
  Vec3 Level(float degrees) { return AngleAxis(degrees, kUp) * kForward; }

  template <class T, std::size_t N>
  const T& OneOf(const T (&list)[N]) {
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(_dice)];
  }

  Ref<SceneObject> AddProp(const char* name, Vec3 at, float mass) {
    const Ref<SceneObject> prop = _root->CreateChild(name, at);
    HeldBody(*prop, mass);
    return prop;
  }

  void AddSolid(SceneObject& prop, const shape::Box& box) { _props.push_back(Solid(prop, box)); }

  void GoLimp(Vec3 direction, float force) {
    Taluvex::SwitchRagdoll(*_figure.animator, _figure.colliders, true);
    Taluvex::Shove(Taluvex::LeadBody(_figure.colliders), direction, force);
  }

  /// What most levels do: a shove on the hips.
  void Push() { GoLimp(Level(Between(-180, 180)), Between(3, 12)); }

  /// A bar that runs through him as he falls, which is fixed or falls with him.
  void Bar() {
    const float turn = Between(0, 180);
    const Vec3 across = AngleAxis(turn, kUp) * kRight;
    const Vec3 at = kUp * Between(0.35f, 1.6f) + glm::cross(across, kUp) * Between(-0.12f, 0.12f);
    const Ref<SceneObject> bar = AddProp("Bar", at, 4);
    bar->transform().SetRotation(AngleAxis(turn, kUp));
    AddSolid(*bar, {.size = {4, 0.1f, 0.1f}});
    RunFrames();
    if (Sometimes()) bar->Get<Rigidbody>()->SetKinematic(false);
    GoLimp(Level(Between(-180, 180)), Between(3, 9));
  }

  /// A truck that drives into him, and stops with the fall or some time after it.
  void Truck() {
    const Ref<SceneObject> truck = AddProp("Truck", {Between(-0.8f, 0.8f), 0, -3}, 3000);
    AddSolid(*truck, {.at = {0, 1.6f, -2.5f}, .size = {2.3f, 2.2f, 5}});
    AddSolid(*truck, {.at = {0, 0.55f, 0.05f}, .size = {2.4f, 0.35f, 0.3f}});
    auto& driver = *truck->Add<PropDriver>();
    driver.velocity = kForward * Between(3, 10);
    driver.stopsAt = kForever;
    ASSERT_TRUE(RunUntil([&] { return IsTouched(); }, 2));
    driver.stopsAt = timing::Now() + (Sometimes() ? 0 : Between(0, 1.2f));
    GoLimp(kForward, Between(3, 9));
  }

  /// A gate that shuts on him as he goes limp and then pounds on for ever, or a heavy load that comes down on
  /// him once he has fallen.
  void Crush() { Sometimes() ? CloseGate() : DropLoad(); }

  void CloseGate() {
    constexpr float kThickness = 0.26f;
    constexpr float kTop = 2.4f;     // Of its bottom, when it starts.
    constexpr float kClosed = 0.3f;  // The same, when it pounds.
    const float speed = Between(1.5f, 4);
    const Ref<SceneObject> gate = AddProp("Gate", {0, kTop + kThickness / 2, Between(-0.3f, 0.3f)}, 500);
    AddSolid(*gate, {.size = {4, kThickness, 0.2f}});
    auto& driver = *gate->Add<PropDriver>();
    driver.velocity = kDown * speed;
    driver.stopsAt = timing::Now() + (kTop - kClosed) / speed;
    driver.pounds = true;
    // One who ducks low enough is felled as it shuts.
    ASSERT_TRUE(RunUntil([&] { return IsTouched() || timing::Now() >= driver.stopsAt; }));
    GoLimp(Sometimes() ? kForward : kBack, Between(5, 9));
  }

  void DropLoad() {
    constexpr Vec3 kLoadSize{0.9f, 0.5f, 0.9f};
    constexpr float kClearance = 0.05f;  // Metres between him and the load as it is let go.
    Push();
    RunSeconds(Between(0, 1));
    const Vec3 hips = _figure.bones[Hips]->Position();
    // Drawn one at a time, since the order of a call's arguments is the compiler's to choose, and a seed must
    // be the same fall on any build.
    const float mass = Between(50, 300);
    const float x = hips.x + Between(-0.4f, 0.4f);
    const float height = Between(1, 2.5f);
    const float z = hips.z + Between(-0.4f, 0.4f);
    // Above him, however far he has fallen yet: no level makes a load out of thin air inside him.
    const float clear = HighestPoint() + kClearance + kLoadSize.y / 2;
    const Ref<SceneObject> load = AddProp("Load", {x, std::max(height, clear), z}, mass);
    load->transform().SetRotation(AngleAxis(Between(0, 90), kUp));
    AddSolid(*load, {.size = kLoadSize});
    RunFrames();
    load->Get<Rigidbody>()->SetKinematic(false);
  }

  /// The top of his highest part.
  float HighestPoint() const {
    float highest = -kForever;
    for (const Ref<Collider>& part : _figure.colliders) {
      highest = std::max(highest, part->WorldVolume().WorldBounds().max.y);
    }
    return highest;
  }

  /// True once a prop touches him, which is when a level's hazard would fell him.
  bool IsTouched() const {
    for (const Ref<Collider>& part : _figure.colliders) {
      for (const Ref<Collider>& prop : _props) {
        if (part->WorldVolume().Overlaps(prop->WorldVolume())) return true;
      }
    }
    return false;
  }

  /// Metres a second, of his fastest body.
  float FastestSpeed() const {
    float fastest = 0;
    for (const Ref<Collider>& collider : _figure.colliders) {
      fastest = std::max(fastest, glm::length(collider->AttachedBody()->Velocity()));
    }
    return fastest;
  }

  Outcome Judge() const {
    Outcome outcome{.fastest = FastestSpeed()};
    for (const Ref<Collider>& collider : _figure.colliders) {
      for (const Ref<Collider>& prop : _props) outcome.isInsideAProp |= IsInside(*collider, *prop);
    }
    for (const auto& [bone, parent, offset] : skeleton::Bones()) {
      if (bone == Hips) continue;
      const Vec3 held = _figure.bones[parent]->ToWorld(offset);
      outcome.widestOpening =
          std::max(outcome.widestOpening, glm::distance(_figure.bones[bone]->Position(), held));
    }
    return outcome;
  }

  /// True when more than `kDeepestOverlap` of the body is inside the prop, as far as points along its core
  /// can tell.
  static bool IsInside(const Collider& body, const Collider& prop) {
    const Volume volume = body.WorldVolume();
    const Volume solid = prop.WorldVolume();
    if (!volume.WorldBounds().Overlaps(solid.WorldBounds())) return false;
    // A box has no radius to sink by, so its corners are drawn in.
    const float depth = std::max(volume.radius - kDeepestOverlap, 0.f);
    const Vec3 core = glm::max(volume.halfCore - (volume.radius > 0 ? 0 : kDeepestOverlap), 0.f);
    constexpr int kSteps = 12;
    for (int x = 0; x <= kSteps; ++x) {
      for (int y = 0; y <= kSteps; ++y) {
        for (int z = 0; z <= kSteps; ++z) {
          const Vec3 share = Vec3(x, y, z) * (2.f / kSteps) - 1.f;
          const Vec3 point = volume.pose.ToWorld(core * share);
          if (glm::distance(point, solid.ClosestPoint(point)) <= depth) return true;
          if (core.z == 0) break;
        }
        if (core.y == 0) break;
      }
      if (core.x == 0) break;
    }
    return false;
  }

  std::mt19937 _dice;
  Ref<SceneObject> _root;
  Figure _figure;
  std::vector<Ref<Collider>> _props;
};

TEST_P(FallStressTest, EveryFallComesToRestWholeAndClearOfTheProps) {
  const int count = FallCount();
  const int first = FirstSeed();
  int moving = 0;
  int open = 0;
  int inside = 0;
  Outcome worst;
  for (int seed = first; seed < first + count; ++seed) {
    const Outcome outcome = Fall(seed);
    moving += !outcome.IsAtRest();
    open += !outcome.IsWhole();
    inside += outcome.isInsideAProp;
    worst.fastest = std::max(worst.fastest, outcome.fastest);
    worst.widestOpening = std::max(worst.widestOpening, outcome.widestOpening);
    EXPECT_TRUE(outcome.IsAtRest()) << "seed " << seed << ": " << outcome.fastest << " m/s";
    EXPECT_TRUE(outcome.IsWhole()) << "seed " << seed << ": a joint open by " << outcome.widestOpening
                                   << " m";
    EXPECT_FALSE(outcome.isInsideAProp) << "seed " << seed;
  }
  const auto share = [count](int falls) { return 100.f * falls / count; };
  std::printf(
      "%s: %d falls from seed %d; %.1f %% still moving, %.1f %% with a joint open, %.1f %% inside a prop; "
      "fastest %.3f m/s, widest opening %.3f m\n",
      NameOf(GetParam()), count, first, share(moving), share(open), share(inside), worst.fastest,
      worst.widestOpening);
}

INSTANTIATE_TEST_SUITE_P(, FallStressTest,
                         testing::Values(FallKind::Push, FallKind::Bar, FallKind::Truck, FallKind::Crush),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace kit
