/*
 * Checks that freed copies of a template are kept and handed out again. Instantiate takes a free
 * copy or makes one, Destroy gives it back, and the PooledItem on each copy records its template,
 * its use count and whether it is in use. The edge cases are copies or templates that died with
 * their scene, and items whose flags were set from outside.
 */
#include "toolkit/pool/pool.h"

#include "tests/support/engine_test.h"

namespace {

using VEKT::Pool;
using VEKT::PooledItem;

class PoolTest : public EngineTest {
 protected:
  Ref<Template> crate = MakeAsset<Template>("Crate", [](SceneObject&) {});
};

TEST_F(PoolTest, TheCopyFreedLastComesBackFirst) {
  const auto first = Pool::Instantiate(crate), second = Pool::Instantiate(crate);
  EXPECT_EQ(first->transform().Parent()->object().name, "PoolKeeper");
  Pool::Destroy(first, false);
  Pool::Destroy(second, false);
  // Freeing twice only warns. Were the copy queued again, two later callers could receive the same
  // object.
  Pool::Destroy(first, false);
  RunFrames();
  EXPECT_EQ(TakeWarnings(), Lines{"Tried to destroy an object twice - Crate"});
  EXPECT_TRUE(Pool::IsPooled(first) && !first->IsActive());

  const auto shelf = scenes::Active().Create("Shelf", {5, 0, 0});
  EXPECT_EQ(Pool::Instantiate(crate, {1, 2, 3}, Euler({0, 90, 0}), shelf->transform()), second);
  // The position is given in world space, so under a shelf at x = 5 the local x is 1 - 5 = -4.
  EXPECT_TRUE(IsNear(second->transform().LocalPosition(), {-4, 2, 3}));
  EXPECT_TRUE(IsNear(second->transform().Forward(), kRight));
  EXPECT_TRUE(second->IsActive() && second->Get<PooledItem>()->useCount == 2);
  // Pools are counted per template, not per copy.
  EXPECT_EQ(Pool::poolCount(), 1);

  // With the reference cleared, the next Destroy has to provide the parent again.
  Pool::UnmanagedPooledObjectParent = {};
  Pool::Destroy(second, true);
  EXPECT_EQ(second->transform().Parent()->object().name, "PoolManager");

  // A waiting copy now claims to be in use; the pool logs this and hands it out all the same.
  second->Get<PooledItem>()->alive = true;
  EXPECT_EQ(Pool::Instantiate(crate), second);
  EXPECT_EQ(TakeErrors(), Lines{"Pool Error On - Crate"});
}

TEST_F(PoolTest, CopiesThatDiedWithTheirSceneAreForgotten) {
  Pool::Instantiate(crate);
  Pool::Destroy(Pool::Instantiate(crate), true);
  scenes::Load("second");
  RunFrames();

  const auto stranger = SceneObject::Create("Stranger");
  EXPECT_FALSE(Pool::IsPooled(stranger));
  // An object unknown to the pool is really destroyed, which shows after the next frames.
  Pool::Destroy(stranger, false);
  // A use count of 1 proves a new copy, as the freed one went away with the old scene.
  EXPECT_EQ(Pool::Instantiate(crate)->Get<PooledItem>()->useCount, 1);
  RunFrames();
  EXPECT_FALSE(stranger);
}

TEST_F(PoolTest, TheCopyOfADestroyedTemplateIsNeverHandedOutForAnother) {
  const auto barrel = scenes::Active().assets.Make<Template>("Barrel", [](SceneObject&) {});
  const auto cone = scenes::Active().assets.Make<Template>("Cone", [](SceneObject&) {});
  const auto shelf = SceneObject::Create("Shelf");
  // The persistent shelf carries the freed copy past the scene change, while both templates die
  // with their scene. Two dead references must not be taken for the same template.
  shelf->MakePersistent();
  Pool::Destroy(Pool::Instantiate(barrel, shelf->transform()), false);
  scenes::Load("second");
  RunFrames();

  EXPECT_THROW(Pool::Instantiate(cone), DeadReference);
}

TEST_F(PoolTest, ANewCopyIsInUseWhateverItsTemplateSays) {
  const auto spare = MakeAsset<Template>([](SceneObject& root) { root.Add<PooledItem>()->alive = false; });
  const auto copy = Pool::Instantiate(spare);
  // Had the copy kept the template's false flag, this would count as a second destroy and leave it
  // active.
  Pool::Destroy(copy, false);
  EXPECT_FALSE(copy->IsActive());
  EXPECT_EQ(Pool::Instantiate(spare), copy);
}

TEST_F(PoolTest, ACopyPlacedInTheSceneJoinsAsAFreeOne) {
  const auto placed = Spawn<PooledItem>([&](PooledItem& item) {
    item.alive = false;
    item.original = crate;
  });
  EXPECT_FALSE(placed->object().IsActive());
  // Spawning had already registered the item, so doing it again by hand is an error.
  EXPECT_THROW(Pool::RegisterToPool(placed), std::invalid_argument);
  EXPECT_EQ(Pool::Instantiate(crate).Get(), &placed->object());

  Pool::RegisterToPool({});
  EXPECT_EQ(TakeErrors(), Lines{"Pre pooled item is null"});
}

}  // namespace
