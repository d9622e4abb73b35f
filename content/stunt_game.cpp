/*
 * Describes the whole game as plain data that an engine can run. PlayingOrder builds the table of
 * scenes, with the start-up scene at index 0 and the levels after it, and StuntGame returns that
 * table together with the entry points. No scene is built and no entry point is called here,
 * because only the functions themselves are handed over.
 */
#include "content/stunt_game.h"

#include "content/scenes/scene_list.h"
#include "content/start_up/sdk_resource.h"
#include "content/start_up/start_up_scene.h"
#include "core/update/batched_update.h"
#include "core/update/central_delay.h"
#include "game/progress/level_save.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/progression_reporter.h"
#include "sdk/start_up/kelvane.h"

namespace {

/// A scene's place here is its build index, which players have stored: add new levels at the end.
std::vector<SceneRecipe> PlayingOrder() {
  using namespace level_scenes;
  // clang-format off
  return {
      {"start_up", StartUpScene},
      {"jump", Jump},
      {"high_jump", HighJump},
      {"truck_slide", TruckSlide},
      {"wall_run", WallRun},
      {"shower_roll", ShowerRoll},
      {"truck_squeeze", TruckSqueeze},
      {"pinata", Pinata},
      {"obstacle_jump", ObstacleJump},
      {"gunman_car", GunmanCar},
      {"waiters", Waiters},
      {"vehicle_ride", VehicleRide},
      {"board_slide", BoardSlide},
      {"couple", Couple},
      {"ball_hit", BallHit},
      {"trampoline", Trampoline},
      {"train_jump", TrainJump},
      {"stomp", Stomp},
      {"joust", Joust},
      {"ballerina", Ballerina},
      {"sandwich", Sandwich},
      {"baseball", Baseball},
      {"scooter", Scooter},
      {"car_flip", CarFlip},
      {"electric_wire", ElectricWire},
      {"prison_break", PrisonBreak},
  };
  // clang-format on
}

}  // namespace

// The prototype scene is listed apart from the playing order, so it shifts no level's build index:
// "jump" stays at 1 whether or not the prototype exists. The entry points are passed as uncalled
// functions, so building this value starts no SDK and creates no singleton.
Application StuntGame() {
  return {.identifier = "stunt",
          .scenes = PlayingOrder(),
          .unlistedScenes = {{"prototype", level_scenes::Prototype}},
          .entryPoints = {AddSdkResource, quorin::core::BatchedUpdate::CreateSingletonReference,
                          quorin::core::CentralDelay::CreateSingletonReference,
                          KelvaneSDK::Kelvane::InitialLoad, ostaryn::AdManager::OnGameStart,
                          Taluvex::GAHandler::OnGameStart, Taluvex::LevelSave::OnGameStart}};
}
