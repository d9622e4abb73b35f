#pragma once

#include "content/kit/hud/hud.h"
#include "content/start_up/start_up_scene.h"
#include "content/stunt_game.h"
#include "game/progress/game_manager.h"
#include "game/progress/level_save.h"
#include "tests/support/ui_test.h"

/// The game's real start-up, followed by the levels "one" and "two", which have a HUD and no stunt.
/// A test begins on a fresh install, in the first frames of "one".
class LevelFlowTest : public UiTest {
 protected:
  LevelFlowTest() {
    const auto level = [this](Scene& scene) {
      hud = kit::MakeHud(scene, "Tuck your legs in to clear the burning barrels, and mind your head!");
      scene.Create("GameManager")->Add<Taluvex::GameManager>();
    };
    application.scenes = {{"start_up", StartUpScene}, {"one", level}, {"two", level}};
    application.entryPoints = StuntGame().entryPoints;
    Launch();
  }

  /// Starts the game anew and runs it through the first frame of a level.
  void Launch() {
    Restart();
    EXPECT_TRUE(RunUntil([] { return scenes::Active().buildIndex > 0; }));
    RunFrames();
  }

  /// The requests that the analytics SDK and the publisher's kit have had since the last call.
  Lines TakeReports() {
    Lines reports;
    for (const std::string& line : TakeInfo()) {
      const bool isLevelEvent = line.find("World01") != line.npos || line.starts_with("[publisher] level");
      if (isLevelEvent || line.starts_with("[publisher] game")) reports.push_back(line);
    }
    return reports;
  }

  kit::Hud hud;  ///< That of the open level.
};
