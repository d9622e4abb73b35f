/*
 * Builds a figure that plays a clip, then measures its drawn points, bones, colliders and body
 * speeds in world space. The fixture holds one figure at a time, which Make replaces, and the
 * other helpers work on that one, so Make has to come first. From there OpenForPosing freezes the
 * clip and hands the limbs to their targets, which DragTo moves, while GoLimp switches the
 * animator off and leaves the bodies to physics; the contorted fall does both in that order. The
 * checks take the figure to stand at the origin and face along positive z.
 */
#include "content/kit/figure/figure.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "tests/support/engine_test.h"

namespace kit {
namespace {

using enum HumanBone;

class ContactCounter final : public Component {
 public:
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }

  int enters = 0;
  int exits = 0;
};

class FigureTest : public EngineTest {
 protected:
  // Destroys the figure before it, so a loop can call this again and again without two figures
  // colliding. The frame at the end lets the clip pose the bones before a test reads them.
  void Make(const AnimationClip& clip, const Look& look = looks::Stuntman()) {
    if (figure.object) figure.object->Destroy();
    Build([&] {
      figure = MakeFigure(*SceneObject::Create("Actor"), look, AnimatorController(clip), {.posable = true});
    });
    RunFrames();
  }

  /// What a level does at its standstill.
  void OpenForPosing() {
    figure.animator->speed = 0;
    // Each target goes to where its bone already is, so that full weight has nothing to pull.
    for (const Figure::LimbRig& limb : figure.limbs) {
      limb.target->SetPosition(limb.bone->Position());
      limb.constraint->weight = 1;
    }
  }

  void DragTo(FigureLimb limb, Vec3 point) {
    figure.Rig(limb).target->SetPosition(point);
    RunFrames();
  }

  // The animator goes off first, since it would otherwise go on posing bones that physics now
  // moves. Only the first collider's body is pushed, and the joints pass the motion on.
  // VelocityChange ignores mass, so `push` is in metres a second for a baby and a heavy lady
  // alike.
  void GoLimp(Vec3 push) {
    figure.animator->SetEnabled(false);
    for (const auto& collider : figure.colliders) collider->AttachedBody()->SetKinematic(false);
    figure.colliders.at(0)->AttachedBody()->AddForce(push, ForceMode::VelocityChange);
  }

  Vec3 At(HumanBone bone) const { return figure.bones[bone]->Position(); }

  /// Degrees that a knee or an elbow is bent its natural way.
  float Bend(HumanBone hinge) const {
    // The direction of the lower limb as its parent sees it. Straight down gives 0 degrees; a shin
    // that points straight back, or a forearm straight forward, gives 90. A negative angle is a
    // joint bent the wrong way.
    const Vec3 along = figure.bones[hinge]->LocalRotation() * kDown;
    const bool isKnee = hinge == LeftLowerLeg || hinge == RightLowerLeg;
    return glm::degrees(std::atan2(isKnee ? -along.z : along.z, -along.y));
  }

  std::vector<Vec3> DrawnPoints() const {
    std::vector<Vec3> points;
    for (const auto& renderer : figure.object->GetAllInChildren<MeshRenderer>()) {
      for (const Vec3 point : renderer->mesh->positions)
        points.push_back(renderer->transform().ToWorld(point));
    }
    return points;
  }

  // Needs at least one drawn point, since ranges::min has no answer for an empty range.
  float LowestDrawnHeight() const { return std::ranges::min(DrawnPoints(), {}, &Vec3::y).y; }

  float FastestBodySpeed() const {
    float fastest = 0;
    for (const auto& collider : figure.colliders)
      fastest = std::max(fastest, glm::length(collider->AttachedBody()->Velocity()));
    return fastest;
  }

  Figure figure;
};

TEST_F(FigureTest, ClipsOnTheGroundNeitherFloatNorSink) {
  // Make has run one frame already, so the six checks of a clip lie 0.11 s apart and span 0.55 s
  // of it.
  frameSeconds = 0.11f;
  int index = 0;
  for (const AnimationClip& clip :
       {clips::Idle(), clips::Walk(), clips::Land(), clips::Slide(), clips::Roll(), clips::Dance()}) {
    Make(clip);
    for (int frame = 0; frame < 6; ++frame, RunFrames())
      EXPECT_NEAR(LowestDrawnHeight(), 0, 0.06f) << "clip " << index;
    ++index;
  }
}

TEST_F(FigureTest, ShowsInItsColoursWhereTheCameraLooks) {
  Look look = looks::Stuntman();
  // Pure green and pure red, to be told from blue below. A white or grey pixel has equal channels,
  // so mere brightness cannot pass.
  look.shirt = Rgb(0x00ff00);
  look.trousers = Rgb(0xff0000);
  Make(clips::Idle(), look);
  const auto camera = Spawn<Camera>([](Camera& made) { made.transform().SetPosition({0, 1, -3}); });

  const Texture picture = screen::Capture();
  const auto colorAt = [&](HumanBone bone) {
    const Vec3 pixel = camera->WorldToScreen(At(bone));
    return picture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_GT(colorAt(RightLowerArm).g, colorAt(RightLowerArm).b + 0.4f);
  EXPECT_GT(colorAt(LeftLowerLeg).r, colorAt(LeftLowerLeg).b + 0.4f);
}

TEST_F(FigureTest, PropsCanBePlacedByTheMeasuresOfTheRidingPose) {
  Make(Hold(poses::Riding()));
  EXPECT_TRUE(IsNear(At(RightHand), poses::kHandlebars, 0.02f));
  EXPECT_NEAR(figure.colliders.at(0)->WorldBounds().min.y, poses::kSeatHeight, 0.03f);
}

TEST_F(FigureTest, TheCollidersCoverWhatIsDrawn) {
  Make(clips::Idle());
  float widestGap = 0;
  for (const Vec3 point : DrawnPoints()) {
    // Starts at 1 m, which caps the gap of a point far from all colliders but is still well over
    // the limit.
    float gap = 1;
    for (const auto& collider : figure.colliders)
      gap = std::min(gap, glm::distance(point, collider->ClosestPoint(point)));
    widestGap = std::max(widestGap, gap);
  }
  EXPECT_LT(widestGap, 0.07f);
}

TEST_F(FigureTest, OpeningTheLimbsForPosingChangesNothing) {
  for (const AnimationClip& clip : {clips::Jump(), clips::Slide(), clips::Dive(), clips::Run(), Hold({})}) {
    Make(clip);
    RunSeconds(0.3f);
    // Taken before the limbs are opened, with the clip 0.3 s under way, so the poses compared are
    // ones in mid-movement.
    std::vector<Vec3> before;
    for (const auto& bone : figure.bones.values) before.push_back(bone->Position());
    OpenForPosing();
    RunFrames(3);
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
      EXPECT_TRUE(IsNear(figure.bones.values[bone]->Position(), before[bone], 0.005f)) << "bone " << bone;
    }
  }
}

TEST_F(FigureTest, AHandOrFootFollowsACirclingTargetWithoutFlipping) {
  for (const auto& [limb, hinge] :
       {std::pair{FigureLimb::LeftLeg, LeftLowerLeg}, {FigureLimb::RightArm, RightLowerArm}}) {
    // About the right axis the target swings from back to front, about the forward axis from side
    // to side.
    for (const Vec3 view : {kRight, kForward}) {
      Make(Hold(poses::Airborne()));
      OpenForPosing();
      const Vec3 pivot = figure.bones[hinge]->Parent()->Position();
      Vec3 hingeBefore = kZero;
      // Five degrees on a circle of 0.42 m move the goal by under 4 cm, so a knee or elbow that
      // jumps 8 cm in one step has flipped over. The first step has no earlier position to compare
      // with.
      for (int degrees = -130; degrees <= 130; degrees += 5) {
        const Vec3 goal = pivot + AngleAxis(degrees, view) * kDown * 0.42f;
        DragTo(limb, goal);
        EXPECT_TRUE(IsNear(figure.Rig(limb).bone->Position(), goal, 0.01f));
        EXPECT_GT(Bend(hinge), 30);
        EXPECT_TRUE(degrees == -130 || IsNear(At(hinge), hingeBefore, 0.08f)) << degrees;
        hingeBefore = At(hinge);
      }
    }
  }
}

TEST_F(FigureTest, ALiftedFootPutsTheKneeInFrontAndARaisedHandKeepsTheElbowBehind) {
  Make(Hold({}));
  OpenForPosing();
  DragTo(FigureLimb::RightLeg, At(RightFoot) + kUp * 0.3f);
  DragTo(FigureLimb::LeftArm, At(LeftHand) + kUp * 0.2f);
  EXPECT_GT(At(RightLowerLeg).z, 0.2f);
  EXPECT_LT(At(LeftLowerArm).z, -0.1f);
}

TEST_F(FigureTest, AnyTargetGivesAFinitePose) {
  Make(clips::Idle());
  OpenForPosing();
  for (const Figure::LimbRig& limb : figure.limbs) {
    const Vec3 pivot = limb.constraint->Joints().front()->Position();
    // The hard cases for a solver: a goal at the pivot has no direction, one 9 m down is out of
    // reach, 1e30 overflows a float when squared, and NAN spoils whatever it is added to.
    for (const Vec3 goal : {pivot, pivot + kDown * 9.f, Vec3(1e30f), Vec3(NAN)}) {
      limb.target->SetPosition(goal);
      RunFrames();
      EXPECT_TRUE(IsFinite(limb.bone->Position()));
    }
  }
}

TEST_F(FigureTest, DraggingTheHeadMakesADeepDuckOrLeanThatCarriesTheArms) {
  Make(Hold({}));
  const Vec3 upright = At(Head);
  const Vec3 hand = At(LeftHand);
  // Only the head's rig is opened. If the arms were held to targets of their own, the hand could
  // not be carried along by the lean, which is checked below.
  figure.Rig(FigureLimb::Head).constraint->weight = 1;

  DragTo(FigureLimb::Head, upright + kDown * 0.55f);
  EXPECT_NEAR(At(Head).y, upright.y - 0.55f, 0.03f);
  EXPECT_GT(At(Head).z, 0.4f);

  DragTo(FigureLimb::Head, upright + kRight * 0.8f);
  EXPECT_GT(At(Head).x, 0.5f);
  EXPECT_GT(glm::distance(At(LeftHand), hand), 0.1f);

  DragTo(FigureLimb::Head, upright + Vec3(0, -0.3f, -0.4f));
  EXPECT_LT(At(Head).z, -0.4f);
}

TEST_F(FigureTest, AHandThatIsPosedIntoATriggerEntersAndLeavesOnce) {
  Make(Hold({}));
  OpenForPosing();
  const Vec3 rest = At(RightHand);
  const auto zone = SceneObject::Create("Zone");
  zone->transform().SetPosition(At(RightUpperArm) + kForward * 0.55f);
  zone->Add<SphereCollider>(0.1f)->SetTrigger(true);
  const auto counter = zone->Add<ContactCounter>();

  DragTo(FigureLimb::RightArm, zone->transform().Position());
  // The hand stays put for these frames, so contact that flickers would show as a second enter or
  // an early exit.
  RunFrames(5);
  EXPECT_EQ(std::pair(counter->enters, counter->exits), std::pair(1, 0));
  DragTo(FigureLimb::RightArm, rest);
  RunFrames(5);
  EXPECT_EQ(std::pair(counter->enters, counter->exits), std::pair(1, 1));
}

TEST_F(FigureTest, ABarThatRunsThroughTheBodyDoesNotFlingItsLimbs) {
  const Ref<Collider> bar = SceneObject::Create("Bar")->Add<BoxCollider>(Vec3(4, 0.1f, 0.1f));
  // The bar belongs to no figure and so outlasts each Make. It rises by half its own thickness a
  // time, which leaves no height of the body between 0.6 m and 1.6 m untried.
  for (bar->center.y = 0.6f; bar->center.y < 1.6f; bar->center.y += 0.05f) {
    Make(clips::Run());
    GoLimp({0, 1, 6});
    for (int frame = 0; frame < 20; ++frame) {
      RunFrames();
      // The push alone is about 6.1 m/s, so the bar and the fall together may add less than 2.
      ASSERT_LT(FastestBodySpeed(), 8) << bar->center.y;
    }
  }
}

TEST_F(FigureTest, APushedRagdollFallsLikeABodyAndComesToRest) {
  // Two metres thick and centred one metre down, which puts its top at height 0, where the drawn
  // figure must come to lie.
  SceneObject::Create("Floor")->Add<BoxCollider>(Vec3(60, 2, 60))->center = kDown;
  const struct {
    const char* name;
    AnimationClip clip;
    Vec3 push;
    Look look = looks::Stuntman();
    bool isContorted = false;
  } cases[] = {
      {"idle", clips::Idle(), {0, 1, -8}},
      {"run", clips::Run(), {8, 1, 0}},
      {"slide", clips::Slide(), {0, 1, -12}},
      {"dive", clips::Dive(), {0, 1, 8}},
      {"roll", clips::Roll(), {3, 1, 3}},
      {"celebrate", clips::Celebrate(), {0, 1, 0}},
      {"heavy", clips::Sit(), {0, 1, -8}, looks::HeavyLady()},
      {"baby", clips::Walk(), {4, 1, 0}, looks::Baby()},
      {"contorted", clips::Jump(), {0, 1, -8}, looks::Stuntman(), true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Make(each.clip, each.look);
    RunSeconds(0.3f);
    if (each.isContorted) {
      OpenForPosing();
      DragTo(FigureLimb::Head, {0, 0.5f, 1});
      DragTo(FigureLimb::LeftLeg, {0, 2, 0.5f});
      DragTo(FigureLimb::RightLeg, {0, 1.5f, -2});
      DragTo(FigureLimb::RightArm, {-1, 1, 0});
    }
    GoLimp(each.push);

    float topSpeed = 0;
    float widestGap = 0;
    // Starts at 0 and takes the minimum, so it records only bends the wrong way.
    float worstBend = 0;
    for (float time = 0; time < 4; time += frameSeconds) {
      RunFrames();
      topSpeed = std::max(topSpeed, FastestBodySpeed());
      // The offsets must be those of this look's build, or a baby's joints would seem open by the
      // difference in size. The hips are skipped, as no joint holds them to a parent.
      for (const auto& [bone, parent, offset] : skeleton::Bones(ProportionsOf(each.look.build))) {
        if (bone != Hips)
          widestGap = std::max(widestGap, glm::distance(At(bone), figure.bones[parent]->ToWorld(offset)));
      }
      for (const HumanBone hinge : {LeftLowerLeg, RightLowerLeg, LeftLowerArm, RightLowerArm})
        worstBend = std::min(worstBend, Bend(hinge));
    }
    // The limit grows with the push: {0, 1, -8} is about 8.1 m/s, so no body may pass 15.1 at any
    // frame.
    EXPECT_LT(topSpeed, glm::length(each.push) + 7);
    EXPECT_LT(widestGap, 0.06f);
    EXPECT_GT(worstBend, -15);
    EXPECT_LT(FastestBodySpeed(), 0.1f);
    EXPECT_NEAR(LowestDrawnHeight(), 0, 0.08f);
    EXPECT_LT(At(Head).y, 0.6f);
  }
}

}  // namespace
}  // namespace kit
