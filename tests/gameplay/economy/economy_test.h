/*
 * Spawns the game manager as a member, so it exists before the constructor body hangs the pause
 * overlay under its object and enables pausing. Both labels are children of the backdrop, which
 * starts inactive, so one switch shows or hides all three.
 */
#pragma once

#include "gameplay/economy/game_manager.h"
#include "platform/ui/widgets.h"
#include "tests/support/ui_test.h"

namespace quorin::gameplay {

/// A game with an empty wallet, which can be paused with fades of one second.
class EconomyTest : public UiTest {
 protected:
  EconomyTest() {
    const Ref<Canvas> overlay = ui::AddCanvas(game->object());
    game->transparentBackground = ui::AddImage(overlay, "Backdrop", {});
    game->transparentBackground->object().SetActive(false);
    game->pauseAndCounterText = ui::AddLabel(game->transparentBackground, "Paused", {});
    game->tapAnyWhereText = ui::AddLabel(game->transparentBackground, "Tap", {});
    game->pauseSceneAppearDuration = game->pauseSceneDisappearDuration = 1;
    game->isPauseFeatureEnabled = true;
    game->EnableGamePauseFeature();
  }

  double Wallet() const { return game->GetInGameCurrency(); }

  Ref<GameManager> game = Spawn<GameManager>();
};

}  // namespace quorin::gameplay
