/*
 * Exercises the toolkit's helpers for lists, hierarchies, duplication, physics, delays, debug
 * drawing and persistence inside a test engine. Tests build small scenes where they need them and
 * compare a helper's outcome with numbers worked out by hand. Expected errors are fetched with
 * `TakeErrors` and checked too. Where a helper works over time, `RunSeconds` or `RunFrames` moves
 * the engine on before the result is read.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawables/debug_draw.h"
#include "platform/render/drawables/mesh_renderer.h"
#include "platform/scene/layers.h"
#include "tests/support/engine_test.h"
#include "toolkit/utilities/duplicate.h"
#include "toolkit/utilities/handy.h"
#include "toolkit/utilities/persistent_item.h"
#include "toolkit/utilities/speed_math.h"

namespace {

using UtilitiesTest = EngineTest;

struct Marker final : Component, IDuplicable {
  void DuplicateOnto(SceneObject& copy) const override { copy.Add<Marker>(); }
};

// Checked at compile time; 1.5 for a root of about 1.414 pins how coarse the approximation is.
static_assert(VEKT::SpeedMath::Sqrt(4) == 2 && VEKT::SpeedMath::Sqrt(2) == 1.5f);

TEST_F(UtilitiesTest, ListsAreResizedShuffledAndReadSafely) {
  const std::vector original{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector list = original;
  Handy::Shuffle(list);
  EXPECT_TRUE(list != original && std::ranges::is_permutation(list, original));

  EXPECT_EQ(Handy::SafeIndex(original, 7), 8);
  // One step past either end gives 0, the default of `int`, and logs one line each.
  EXPECT_EQ(Handy::SafeIndex(original, -1) + Handy::SafeIndex(original, 8), 0);
  EXPECT_EQ(TakeErrors(), Lines(2, "Index out of bounds! Default is returned"));
  Handy::Resize(list, -1);
  EXPECT_TRUE(list.empty());
}

TEST_F(UtilitiesTest, AHierarchyIsWalkedDepthFirstInactiveObjectsIncluded) {
  const auto root = SceneObject::Create("Root");
  const auto left = root->CreateChild("Left"), right = root->CreateChild("Right"),
             leaf = left->CreateChild("Leaf");
  const std::vector<Ref<Component>> markers{root->Add<Marker>(), leaf->Add<Marker>(), right->Add<Marker>()};
  leaf->SetActive(false);

  const auto& found = Handy::GetAllOfType<Marker>(root->transform(), true);
  EXPECT_EQ(found, markers);
  // `found` refers to a list that this second search refills, so the new result is read through
  // the old reference: Root and Right, without the inactive Leaf.
  Handy::GetAllOfType<IDuplicable>(root->transform(), false);
  EXPECT_EQ(found.size(), 2);

  layers::SetName(4, "Water");
  Handy::SetLayer(*root, "Water", true);
  // Without its children, only Left moves to 2 and Leaf keeps the 4 it got through Root; the
  // unknown "Lava" changes nothing and logs the one error.
  Handy::SetLayer(*left, 2, false);
  Handy::SetLayer(*left, "Lava", true);
  EXPECT_TRUE(left->layer == 2 && leaf->layer == 4);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(UtilitiesTest, TheSearchForAnInterfaceSkipsInactiveObjects) {
  Spawn<Marker>([](Marker& made) { made.object().SetActive(false); });
  EXPECT_FALSE(Handy::GetFirstImplementationOfType<IDuplicable>());
  const auto shown = Spawn<Marker>();
  EXPECT_EQ(Handy::GetFirstImplementationOfType<IDuplicable>().Get(), shown.Get());
}

TEST_F(UtilitiesTest, ADeviationIsAShareOfTheValueToEitherSide) {
  std::vector<float> values(500);
  std::ranges::generate(values, [] { return Handy::Deviate(200, 0.1f); });
  EXPECT_NEAR(std::ranges::min(values), 180, 1);
  EXPECT_NEAR(std::ranges::max(values), 220, 1);
}

TEST_F(UtilitiesTest, ADuplicateTakesTheSamplesLocalPlaceUnderItsNewParent) {
  const auto sample = scenes::Active().Create("Crate", {1, 0, 0});
  const auto lid = sample->CreateChild("Lid", kUp);
  lid->Add<MeshRenderer>(std::make_shared<Mesh>());
  lid->Add<SphereCollider>(3)->SetTrigger(true);
  lid->Add<Marker>();
  const Ref<Transform> shelf = scenes::Active().Create("Shelf", {0, 0, 5})->transform();

  const auto copiedLid =
      Handy::Duplicate_WithLocalVals(sample->transform(), shelf, false)->object().Find("Lid");
  // Crate keeps its local (1, 0, 0) under the shelf at (0, 0, 5), and Lid sits one unit above it.
  EXPECT_TRUE(IsNear(copiedLid->transform().Position(), {1, 1, 5}));
  EXPECT_EQ(copiedLid->Get<MeshRenderer>()->mesh, lid->Get<MeshRenderer>()->mesh);
  EXPECT_TRUE(copiedLid->Get<SphereCollider>()->IsTrigger() && copiedLid->Get<Marker>());

  const auto bare = Handy::Duplicate_WithLocalVals(sample->transform(), shelf, true);
  EXPECT_TRUE(bare->object().name == "Crate" && bare->Children().empty());
  Handy::SetParent_WithSameLocals(lid->transform(), shelf);
  EXPECT_TRUE(IsNear(lid->transform().Position(), {0, 1, 5}));
}

TEST_F(UtilitiesTest, ABodySpinsByItsLevelSpeed) {
  const auto body = Spawn<Rigidbody>();
  body->SetVelocity({1, 9, 2});
  body->SetAngularVelocity({0, 5, 0});
  Handy::SetHorizontalSpinByVelocity(*body, 2);
  // Speed 2 along z gives 4 about x, and speed 1 along x gives 2 about z; the vertical 9 plays no
  // part and the 5 about y stays.
  EXPECT_TRUE(IsNear(body->AngularVelocity(), {4, 5, 2}));
}

TEST_F(UtilitiesTest, TheDelayOfDoAfterBeginsOnceItsConditionLetsGo) {
  bool isHeld = true;
  int calls = 0;
  const auto hidden = Spawn<Marker>([](Marker& made) { made.object().SetActive(false); });
  const auto count = [&] { ++calls; };
  // An inactive owner gets no call even without a delay, or the count below would not be 0.
  Handy::DoAfter(hidden, count, 0);
  Handy::DoAfter(Spawn<Marker>(), count, 0.5f, [&] { return isHeld; });
  RunSeconds(1);
  isHeld = false;
  // The second spent held does not count: 0.4 after the release is too early for a delay of 0.5,
  // 0.6 is enough.
  RunSeconds(0.4f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesTest, AnArcFansOutAroundItsDirection) {
  Mesh fan;
  int lines = 0;
  DebugDraw::Current().filledMesh.Add([&](const Mesh& mesh, Color) { fan = mesh; });
  DebugDraw::Current().line.Add([&](Vec3, Vec3, Color) { ++lines; });

  // The half turn is centred on forward, so its two steps put rim points at the left, the front
  // and the right, all sharing vertex 0.
  Handy::DrawArcYaxis(kUp, kForward, 2, 180, 2, kBlack, kWhite);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(fan.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_TRUE(IsNear(fan.positions.at(1), {-2, 1, 0}));
  EXPECT_TRUE(IsNear(fan.positions.at(2), {0, 1, 2}));
  Handy::DrawDiscYaxis(kZero, 1, 5000, kBlack, kWhite);
  EXPECT_EQ(fan.TriangleCount(), 100);
}

TEST_F(UtilitiesTest, OnlyTheFirstItemOfAnIdentifierPersists) {
  const auto named = [](PersistentItem& item) { item.persistenceID = "music"; };
  const auto first = Spawn<PersistentItem>(named);
  const auto child = first->object().CreateChild("Child");
  scenes::Load("second");
  RunFrames();
  const auto second = Spawn<PersistentItem>(named);
  // By the end of these frames the newcomer with the taken identifier is gone, while the first
  // item has outlived the scene change.
  RunFrames();
  PersistentItem::ActivateChildren("music", false, true);
  EXPECT_TRUE(first->object().IsActive() && !child->IsActive() && !second);

  first->object().Destroy();
  RunFrames();
  PersistentItem::ActivateChildren("music", true, true);
  PersistentItem::ActivateChildren("unknown", true, false);
  // Neither identifier has a living item now, yet just one of the two calls may log. Nothing took
  // errors earlier in this test, so dropping the second item must be silent too.
  EXPECT_EQ(TakeErrors(), Lines{"Item NotFound"});
}

}  // namespace
