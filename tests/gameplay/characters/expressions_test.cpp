/*
 * Speech and emoji bubbles are shown over characters and followed tick by tick until they end. The
 * fixture builds the bubble prefab in code and hands it to the controller with a camera and a
 * parent; the tests then show bubbles for `ann`, `bob` and others. Completion callbacks append to
 * `ended`, which reveals both when bubbles end and in which order. The last test stands apart and
 * checks lookups in a dialogue pack.
 */
#include "gameplay/characters/character_expression_controller.h"
#include "gameplay/characters/dialouge_pack.h"
#include "gameplay/time/tick.h"
#include "platform/particles/stock_effects.h"
#include "platform/ui/widgets.h"
#include "tests/support/engine_test.h"
#include "tests/support/trigger_animator.h"

namespace quorin::gameplay {
namespace {

constexpr Color kInk = Rgb(0x2040c0);

void BuildBubble(SceneObject& root) {
  const Ref<SceneObject> face = root.CreateChild("Face");
  // The half turn is on the child, so the root's forward axis, which the tests measure, is not
  // affected by it.
  face->transform().SetLocalRotation(Euler({0, 180, 0}));
  // At this scale the canvas of 260 by 80 measures 2.6 by 0.8 in the root's space.
  face->transform().SetLocalScale(0.01f);
  const Ref<Image> panel =
      ui::AddImage(ui::AddWorldCanvas(*face, {260, 80}), "Panel", {}, {.cornerRadius = 24});

  const Ref<ChacterExpressionAttribute> bubble = root.Add<ChacterExpressionAttribute>();
  bubble->expressionImageReference = ui::AddImage(panel, "Emoji", {.at = {-90, 0}, .size = {56, 56}});
  bubble->characterDialouge = ui::AddLabel(panel, "", {.at = {32, 0}, .size = {170, 60}});
  bubble->animatorReference = AddTriggerAnimator(root);
  bubble->expressionparticle = root.Add<ParticleSystem>(effects::Hearts());
}

/// Each frame is one tick.
class ExpressionTest : public EngineTest {
 protected:
  // The member initialisers have already spawned `bubbles`, so its references can be filled in
  // here, before a test shows anything.
  ExpressionTest() {
    frameSeconds = kTick;
    bubbles->cameraTransformReference = Place("Camera", {10, 1, 0});
    // The parent stands away from the origin, so a bubble placed in local instead of world
    // coordinates would miss the positions the tests expect.
    bubbles->customerExpressionParent = Place("Bubbles", {5, 5, 5});
    bubbles->customerExpressionPrefab = MakeAsset<Template>(BuildBubble);
  }

  static Ref<Transform> Place(const char* name, Vec3 position) {
    Transform& transform = SceneObject::Create(name)->transform();
    transform.SetPosition(position);
    return transform;
  }

  // Shows a line without an emoji. The callback copies the line because it runs after the caller's
  // string may be gone, and it is recorded only if the speaker had no bubble yet, since a bubble
  // keeps its first callback.
  Ref<ChacterExpressionAttribute> Say(Ref<Transform> speaker, const std::string& line, float seconds = 1) {
    const auto onComplete = [this, line] { ended.push_back(line); };
    return bubbles->ShowDialouge(seconds, kUp, speaker, line, kClear, onComplete)
        ->Get<ChacterExpressionAttribute>();
  }

  Lines ended;
  Sprite smile{std::make_shared<Texture>(2, 2)};
  Ref<Transform> ann = Place("Ann", kZero);
  Ref<Transform> bob = Place("Bob", kRight);
  Ref<CharacterExpressionController> bubbles = Spawn<CharacterExpressionController>();
};

TEST_F(ExpressionTest, ABubbleFollowsFacesTheCameraEndsAndIsDestroyed) {
  const auto bubble = Say(ann, "Hello");
  EXPECT_EQ(bubble->transform().Parent(), bubbles->customerExpressionParent);
  EXPECT_EQ(bubble->characterDialouge->color, kBlack);
  EXPECT_FALSE(bubble->expressionImageReference->object().IsActive());
  // From the bubble at (0, 1, 0) the camera lies straight along the x axis, 90 degrees from
  // forward. A quarter of that turn, 22.5 degrees, is made as soon as the bubble is shown.
  EXPECT_NEAR(AngleBetween(bubble->transform().Forward(), kForward), 90 * 0.25f, 0.1f);

  ann->SetPosition({2, 0, 0});
  // The line lasts one second, which is 60 ticks: after 59 it is still on show, and the next tick
  // ends it.
  RunFrames(59);
  EXPECT_TRUE(IsNear(bubble->transform().Position(), {2, 1, 0}));
  EXPECT_TRUE(IsNear(bubble->transform().Forward(), kRight));
  EXPECT_EQ(bubble->animatorReference->CurrentState(), "APPEAR");
  EXPECT_EQ(ended, Lines{});

  RunFrames();
  EXPECT_EQ(ended, Lines{"Hello"});
  // The callback has run, but the bubble goes on following its speaker while it disappears, and is
  // destroyed 60 ticks later.
  ann->SetPosition({3, 0, 0});
  RunFrames(59);
  EXPECT_EQ(bubble->animatorReference->CurrentState(), "DISAPPEAR");
  EXPECT_TRUE(IsNear(bubble->transform().Position(), {3, 1, 0}));
  RunFrames();
  EXPECT_FALSE(bubble);
}

TEST_F(ExpressionTest, ACharacterKeepsItsBubbleWithItsFirstCallback) {
  const Ref<SceneObject> first =
      bubbles->ShowExpression(0.5f, kUp, ann, smile, "One", kInk, [this] { ended.push_back("first"); });
  const auto bubble = first->Get<ChacterExpressionAttribute>();
  EXPECT_TRUE(bubble->expressionparticle->IsPlaying());
  RunFrames();

  // It has the same size as `smile` but its own texture, so comparing the texture pointers tells
  // the two apart.
  const Sprite frown{std::make_shared<Texture>(2, 2)};
  EXPECT_EQ(bubbles->ShowEmoji(0.5f, kDown, ann, frown), first);
  EXPECT_EQ(bubble->characterDialouge->text, "One");
  EXPECT_EQ(bubble->characterDialouge->color, kInk);
  EXPECT_EQ(Say(ann, "Two", 2), bubble);
  // This is well past the first 0.5 seconds, so the bubble is still there only because the later
  // call's 2 seconds replaced them.
  RunSeconds(1.5f);
  EXPECT_EQ(bubble->characterDialouge->text, "Two");
  EXPECT_EQ(bubble->expressionImageReference->texture, frown.texture);
  EXPECT_EQ(bubble->animatorReference->CurrentState(), "SWITCH");
  EXPECT_TRUE(IsNear(bubble->transform().Position(), kUp));

  // Now 2.5 seconds have passed since "Two" and the bubble has ended. Only the first callback ran;
  // the one that came with "Two" was dropped.
  RunSeconds(1);
  EXPECT_EQ(ended, Lines{"first"});
}

TEST_F(ExpressionTest, DismissedBubblesEndInOrderAtTheNextTick) {
  const Ref<Transform> cat = Place("Cat", kLeft);
  // Dismissing a character who has no bubble must do nothing.
  bubbles->DisposeExression(ann);
  for (const Ref<Transform>& speaker : {ann, bob, cat}) Say(speaker, speaker->object().name);
  // Cat is dismissed before Ann, yet the callbacks come in the order in which the bubbles were
  // shown, and not before the next tick.
  bubbles->DisposeExression(cat);
  bubbles->DisposeExression(ann);
  EXPECT_EQ(ended, Lines{});
  RunFrames();
  EXPECT_EQ(ended, (Lines{"Ann", "Cat"}));
  // The result is a position, with -1 for no bubble. Bob moves from second place to 0 once Ann's
  // bubble is off the list.
  EXPECT_EQ(bubbles->IsExpressionAlreadyCreatedForCustomer(bob), 0);

  bubbles->DisposeAllExpression();
  RunFrames();
  EXPECT_EQ(bubbles->IsExpressionAlreadyCreatedForCustomer(bob), -1);
}

TEST_F(ExpressionTest, ACallbackCanHandTheWordToAnotherCharacter) {
  // With a duration of 0 the callback runs inside this call, so Bob has his bubble before a single
  // frame has passed.
  bubbles->ShowEmoji(0, kUp, ann, smile, [this] { Say(bob, "My turn"); });
  EXPECT_EQ(bubbles->IsExpressionAlreadyCreatedForCustomer(bob), 0);
  RunSeconds(1.1f);
  EXPECT_EQ(ended, Lines{"My turn"});
}

TEST_F(ExpressionTest, ALineForACharacterWhoseBubbleIsEndingOrGoneGetsANewOne) {
  Say(bob, "Popped")->object().Destroy();
  RunFrames();
  Say(bob, "Again");
  // The callback speaks for Ann while her own bubble is ending. Were the line put into that
  // bubble, its callback would be dropped and the last entry would be absent from `ended`.
  bubbles->ShowEmoji(1, kUp, ann, smile, [this] { Say(ann, "And another thing"); });
  RunSeconds(2.2f);
  EXPECT_EQ(ended, (Lines{"Popped", "Again", "And another thing"}));
}

TEST_F(ExpressionTest, LosingACharacterOrABubbleStopsNothingElse) {
  const auto orphan = Say(ann, "Orphan");
  Say(bob, "Popped")->object().Destroy();
  ann->object().Destroy();
  // Orphan ends after 1 second and its bubble takes about another to disappear, so at 1.5 seconds
  // it can still be examined. It stays where Ann last was.
  RunSeconds(1.5f);
  EXPECT_TRUE(IsNear(orphan->transform().Position(), kUp));
  EXPECT_EQ(ended, (Lines{"Popped", "Orphan"}));
}

TEST_F(ExpressionTest, APackGivesItsLinesAndFallsBackOutOfRange) {
  DialougePack pack;
  // The second script sets nothing but its speech, so the colour read from it below is the
  // default.
  pack.dialouges = {{"Greeting", {{DialougeTag::NPC, smile, kInk, "Hello"}, {.speech = "Hi"}}}};
  EXPECT_EQ(pack.GetNumberOfDialougeScript(0), 2);
  EXPECT_EQ(pack.GetDialougeSpeech(0, 1), "Hi");
  EXPECT_EQ(pack.GetDialougeSpeechColor(0, 0), kInk);
  EXPECT_EQ(pack.GetDialougeSpeechColor(0, 1), kBlack);

  EXPECT_EQ(pack.GetNumberOfDialougeScript(-1), 0);
  // Both indices are out of range, but only the first is reported: the script index is not looked
  // at once the dialogue index has failed.
  EXPECT_EQ(pack.GetDialougeTag(1, 9), DialougeTag::Random);
  EXPECT_EQ(pack.GetDialougeSpeechColor(0, 2), kBlack);
  EXPECT_EQ(TakeErrors(), (Lines{"Invalid DialougeIndex : -1, Must be with in [0,1)",
                                 "Invalid DialougeIndex : 1, Must be with in [0,1)",
                                 "Invalid DialougeScriptIndex : 2, Must be with in [0,2)"}));
}

}  // namespace
}  // namespace quorin::gameplay
