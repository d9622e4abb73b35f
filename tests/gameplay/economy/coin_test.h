/*
 * Builds the scene that the coin tests share: a camera, a player, a coin manager, a reward shower
 * and a fountain, with their prefabs made in code. The member initialisers spawn the objects and
 * the constructor then connects them, calling `PreProcess` on the manager once its fields are
 * filled. Both spawners put their texts under `texts`, so `FloatingTexts` shows payouts from
 * either.
 */
#pragma once

#include <string>
#include <vector>

#include "gameplay/economy/coins/coin_attribute.h"
#include "gameplay/economy/coins/coin_manager.h"
#include "gameplay/economy/coins/coin_movement.h"
#include "gameplay/economy/coins/coin_reward.h"
#include "gameplay/economy/fountains/coin_earning_controller.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/sprite_renderer.h"
#include "platform/render/drawables/trail_renderer.h"
#include "services/device/device_info_manager.h"
#include "tests/gameplay/economy/economy_test.h"
#include "tests/support/trigger_animator.h"

namespace quorin::gameplay {

/// A level with all three sources of coins, and a player at the origin.
class CoinTest : public EconomyTest {
 protected:
  static constexpr Color kGold = Rgb(0xffb400);

  CoinTest() {
    Spawn<Camera>([](Camera& camera) { camera.orthographic = true; })->transform().SetPosition({0, 0, -10});
    Spawn<service::DeviceInfoManager>();
    // Coins are trigger colliders, so the player needs a collider to touch them and a tag to be
    // told from other objects.
    player->tag = "Player";
    player->Add<CircleCollider2D>();
    ui::AddWorldCanvas(*texts, {6, 10});

    coins->spawnCoinParent = coins->transform();
    coins->coinTargetedPosition = player->transform();
    // Starting from rest, an acceleration of 2 moves a coin 0.5 * 2 * 1 * 1 = 1 unit in the first
    // second, the distance the drift tests expect.
    coins->coinFallingSpeed = coins->coinAcceleration = 2;
    coins->coinFallingDirection = {0, -1};
    coins->distanceToBeTravel = 10;
    coins->magnetEffectAnimator = AddTriggerAnimator(coins->object());
    coins->magnetEffectParticleSystem = coins->object().Add<ParticleSystem>(ParticleEffect{.looping = true});
    Equip(*coins);
    coins->PreProcess();

    Equip(*shower);
    // The last entry carries a 10 as well. When levels must match exactly, an award at level 10 is
    // made up of coins of 1000, while level 6 matches no entry.
    shower->object().Get<OnDemandPrefab>()->items = {
        {CoinType(5, kGold)}, {CoinType(25, Rgb(0xff5a7a))}, {CoinType(1000, Rgb(0x9b5cff)), 10}};

    fountain->coinContainer = PoolOf([](SceneObject& coin) { coin.tag = "FountainCoin"; });
    fountain->coinHUDTransformReference = SceneObject::Create("HUD")->transform();
    fountain->coinHUDTransformReference->SetPosition({0, 20, 0});
    fountain->animationPosition = {0, 4, 0};
  }

  static Ref<Template> CoinType(int value, Color color) {
    // Value and colour are captured by copy because the builder runs later, when the template is
    // instantiated.
    return MakeAsset<Template>([=](SceneObject& root) {
      root.Add<CircleCollider2D>(0.2f)->isTrigger = true;
      const Ref<CoinAttribute> coin = root.Add<CoinAttribute>();
      coin->coinToBeAwarded = value;
      coin->particleColor = color;
      coin->trailRendererReference = root.Add<TrailRenderer>();
      // The trail starts switched off, so a test that finds it on knows that the coin has been
      // caught.
      coin->trailRendererReference->SetEnabled(false);
    });
  }

  static Ref<SceneObject> DropCoin(int value, Vec3 position) {
    return CoinType(value, kGold)->Instantiate(position);
  }

  // Makes a pool whose only prefab comes from the given builder.
  Ref<PreLoadedPrefab> PoolOf(const Template::Builder& build) {
    return Spawn<PreLoadedPrefab>([&](PreLoadedPrefab& pool) {
      pool.prefabInfoReferences = {{1, MakeAsset<Template>(build)}};
    });
  }

  /// The "+" texts on show, the oldest first.
  Lines FloatingTexts() const {
    Lines shown;
    for (const Ref<Text>& label : texts->GetAllInChildren<Text>()) shown.push_back(label->text);
    return shown;
  }

  // Members are initialised in the order of declaration and before the constructor body, which
  // relies on all of them.
  Ref<SceneObject> player = SceneObject::Create("Player");
  Ref<SceneObject> texts = SceneObject::Create("Texts");
  Ref<TimeController> time = Spawn<TimeController>();
  Ref<CoinManager> coins = Spawn<CoinManager>();
  Ref<CoinReward> shower = Spawn<CoinReward>();
  Ref<CoinEarningController> fountain = Spawn<CoinEarningController>();

 private:
  // Serves the manager and the shower alike, since both are a `CoinSpawner`. It sets the flying
  // coin with its sprite and particles, and the text that announces an amount.
  void Equip(CoinSpawner& spawner) {
    spawner.coinPrefeb = MakeAsset<Template>([](SceneObject& root) {
      const Ref<CoinMovement> coin = root.Add<CoinMovement>();
      coin->coinCircleReference = root.Add<SpriteRenderer>();
      coin->coinSparkeTrailReference = root.Add<ParticleSystem>();
    });
    spawner.coinInfoParent = texts->transform();
    spawner.coinInfoPrefab = MakeAsset<Template>([](SceneObject& root) {
      root.Add<UiRect>();
      root.Add<Text>()->fontSize = 0.3f;
    });
  }
};

}  // namespace quorin::gameplay
