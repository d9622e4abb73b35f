/*
 * Borrows and returns copies from a preloaded pool, and picks templates from a table by request,
 * level and weight. The pool keeps its copies as children, so counting the children shows whether
 * it grew. The random picks are checked over 1000 draws.
 */
#include "gameplay/pools/on_demand_prefab.h"
#include "gameplay/pools/pre_loaded_prefab.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

class PoolsTest : public EngineTest {
 protected:
  static Ref<Template> Named(const char* name) {
    return MakeAsset<Template>(name, [](SceneObject&) {});
  }

  std::size_t CountCopies() const { return pool->transform().Children().size(); }

  Ref<Template> rock = Named("rock");
  Ref<Template> log = Named("log");
  // Uses both templates while it is spawned, so it must stay declared after them.
  Ref<PreLoadedPrefab> pool = Spawn<PreLoadedPrefab>([this](PreLoadedPrefab& made) {
    made.numberOfPrefabForEachType = 10;
    made.prefabInfoReferences = {{0.75f, rock}, {0.25f, log}};
  });
};

TEST_F(PoolsTest, LendsItsStockInOrderAndGrowsWhenDry) {
  // Shares of the 10 are cut to whole copies: 7.5 gives 7 and 2.5 gives 2.
  EXPECT_EQ(CountCopies(), 7u + 2u);
  const Ref<SceneObject> first = pool->PullPreloadedPrefab(log);
  EXPECT_TRUE(first->IsActive());
  pool->PushPreloadedPrefab(first);
  // Neither a second return nor an object from elsewhere may enter the stock. Otherwise a copy
  // could be lent twice at once.
  pool->Push(first);
  pool->Push(SceneObject::Create("stranger"));
  EXPECT_FALSE(first->IsActive());

  // Returned copies go to the back of the queue, so the other log comes first.
  EXPECT_NE(pool->PopSpeceficObject(log), first);
  EXPECT_EQ(pool->PopSpeceficObject(log), first);
  EXPECT_EQ(CountCopies(), 9u);
  EXPECT_EQ(pool->PopSpeceficObject(log)->name, "log");
  EXPECT_FALSE(pool->PopSpeceficObject(Named("other")));
  EXPECT_EQ(CountCopies(), 10u);
}

TEST_F(PoolsTest, PopsByWeightBeforeItsFirstFrame) {
  int rocks = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    const Ref<SceneObject> copy = pool->Pop();
    rocks += copy->name == "rock";
    pool->Push(copy);
  }
  // The standard deviation is about 14 draws, so a margin of 50 rarely fails by chance.
  EXPECT_NEAR(rocks, 750, 50);
}

TEST_F(PoolsTest, TablePicksByRequestLevelAndWeight) {
  const Ref<OnDemandPrefab> table = Spawn<OnDemandPrefab>();
  table->items = {{rock, 0, 0.6f}, {log, 3, 0.2f}};
  EXPECT_EQ(table->GetObject(), rock);
  EXPECT_FALSE(table->GetObject(std::vector{log}, 2));
  EXPECT_EQ(table->GetObject(std::vector{log}, 3), log);

  int rocks = 0;
  // At level 5 both entries are open, and 0.6 of a total of 0.8 is again 0.75.
  for (int draw = 0; draw < 1000; ++draw) rocks += table->GetObject({}, 5) == rock;
  EXPECT_NEAR(rocks, 750, 50);

  table->spawnOnExactLevel = true;
  EXPECT_EQ(table->GetObject({}, 3), log);
  EXPECT_FALSE(table->GetObject({}, 5));
}

}  // namespace
}  // namespace quorin::gameplay
