/*
 * Checks the arithmetic of shared variables, the lookup of layers by name and the choice between a
 * constant and a variable.
 */
#include <climits>

#include "core/variables/float_reference.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

using SharedVariablesTest = EngineTest;

TEST_F(SharedVariablesTest, ChangesAddUpUnclampedAndWithoutOverflow) {
  StringVariable text;
  text.SetValue("ab");
  text.ApplyChange("c");
  text.ApplyChange(text);
  EXPECT_EQ(text.Value, "abcabc");

  RangeVariable range;
  range.SetValue({0.25f, 0.75f});
  // The change is added to both ends, 0.25 + 0.5 and 0.75 + 0.5, and the upper end may pass 1.
  range.ApplyChange({0.5f, 0.5f});
  EXPECT_EQ(Vec2(range.Min(), range.Max()), Vec2(0.75f, 1.25f));

  IntVariables count, copy;
  count.SetValue(INT_MAX);
  copy.SetValue(count);
  // The sum saturates: INT_MAX + 1 stays INT_MAX instead of wrapping to a negative number.
  copy.ApplyChange(1);
  EXPECT_EQ(copy.Value, INT_MAX);
}

TEST_F(SharedVariablesTest, ALayerIsLookedUpByName) {
  LayerVariable layer;
  EXPECT_EQ(layer.Value(), -1);
  layer.SetValue("Water");
  EXPECT_EQ(layer.Value(), -1);
  // The name is resolved on every read, so a layer named after SetValue is found without setting
  // the variable again.
  layers::SetName(4, "Water");
  EXPECT_EQ(layer.Value(), 4);
}

TEST_F(SharedVariablesTest, AReferenceWithoutItsVariableWarnsAndGivesTheConstant) {
  FloatReference speed{.UseConstant = false, .ConstantValue = 2};
  EXPECT_EQ(speed.Value(), 2);
  speed.Variable = MakeAsset<FloatVariable>();
  speed.Variable->SetValue(7);
  EXPECT_EQ(speed.Value(), 7);
  speed.UseConstant = true;
  EXPECT_EQ(speed.Value(), 2);
  // Only the first read warns, as the later two have a variable or use the constant.
  EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace quorin::core
