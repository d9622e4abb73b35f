/*
 * Starts the game at a chosen scene and performs takes on it. `Perform` sends each step to the
 * `Do` for its type, which looks up pixels through the sights, sends pointer input and plays
 * frames. Time passes only in `RunFrame`, which also adds to `_played`, the clock that waits and
 * pauses are measured by. A step that cannot be done throws `Stuck`.
 */
#include "tests/playtest/player.h"

#include <algorithm>

#include "content/stunt_game.h"
#include "platform/engine/input.h"
#include "platform/math/scalar.h"
#include "platform/render/screen.h"
#include "platform/routine/routine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "tests/playtest/sights.h"
#include "tests/playtest/standstill.h"

namespace playtest {
namespace {

// Counted in played time, not real time: about 1800 frames at 30 a second.
constexpr float kPatienceSeconds = 60;
constexpr float kDragSeconds = 0.3f;

int IndexOf(const std::vector<SceneRecipe>& recipes, const std::string& name) {
  const auto found = std::ranges::find(recipes, name, &SceneRecipe::name);
  return found == recipes.end() ? -1 : static_cast<int>(found - recipes.begin());
}

/// Late in the first frame, so that it has the last word over the game's own choice of scene.
Routine LoadAfterStartUp(std::string name) {
  // The name is taken by value because the coroutine outlives the call that started it.
  co_await EndOfFrame();
  scenes::Load(name);
}

Vec2 Require(std::optional<Vec2> pixel, std::string_view what) {
  if (!pixel) throw Stuck(fmt::format("that {} is not on screen", what));
  return *pixel;
}

}  // namespace

void StartGame(Engine& engine, const std::string& name) {
  Application game = StuntGame();
  const int index = IndexOf(game.scenes, name);
  const bool isUnlisted = IndexOf(game.unlistedScenes, name) >= 0;
  if (index < 0 && !isUnlisted && !name.empty())
    throw BadInput(fmt::format("there is no scene \"{}\"", name));

  // Stored before the engine starts, so that the game finds it when it picks its first scene.
  // Scene 2 is stored as 2 and 2; scene 0, which is no level, as level 1 and scene 0.
  if (index >= 0) {
    prefs::SetInt("_PlayerLevelIndex", std::max(index, 1));
    prefs::SetInt("_LevelSceneIndex", index);
  }
  engine.Start(std::move(game));
  if (isUnlisted) StartTask(scenes::Active(), LoadAfterStartUp(name));
}

void Player::Perform(const Take& take) {
  for (const Step& step : take) {
    try {
      std::visit([this](const auto& action) { Do(action); }, step.action);
    } catch (const Stuck& error) {
      // Puts the step's own text in front, as in "wait start: gave up after 60 s".
      throw Stuck(fmt::format("{}: {}", step.text, error.what()));
    }
  }
}

void Player::Do(const Pause& pause) {
  RunFor(pause.seconds);
}

void Player::Do(const WaitFor& wait) {
  // The sight is checked before a frame is played, so one that is already up costs no time.
  for (const double patience = _played + kPatienceSeconds; !IsFullyShown(wait.sight);) {
    if (_played >= patience) throw Stuck(fmt::format("gave up after {} s", kPatienceSeconds));
    RunFrame();
  }
  // A scene that has just been built has not been shown yet.
  if (wait.sight == Sight::Start) RunFrame();
}

void Player::Do(const Tap& tap) {
  // The place is a share of the screen: {0.5, 0.5} is {270, 480} at 540x960.
  TapPixel(tap.at * Device::Current().screenSize);
}

void Player::Do(const Drag& drag) {
  const Vec2 from = Require(HandleOnScreen(drag.limb), "handle");
  // Both directions are measured in screen heights, so a drag keeps its shape on wider or narrower
  // screens.
  const Vec2 to = from + drag.by * Device::Current().screenSize.y;
  input::SendPress(from);
  RunFrame();
  // At 30 frames a second this is 9 moves. At very low rates the count rounds to 0, and one move
  // is still made.
  const int moves = std::max(FramesIn(kDragSeconds), 1);
  for (int move = 1; move <= moves; ++move) {
    input::SendMove(Lerp(from, to, static_cast<float>(move) / moves));
    RunFrame();
  }
  input::SendRelease(to);
  RunFrame();
}

void Player::Do(const Click& click) {
  TapPixel(Require(ButtonOnScreen(click.button), "button"));
}

void Player::Do(const Shot& shot) {
  if (shotFolder.empty()) return;
  const std::string path = fmt::format("{}/{}.png", shotFolder, shot.name);
  if (!screen::SavePng(path)) throw Stuck(fmt::format("cannot write {}", path));
}

void Player::TapPixel(Vec2 pixel) {
  // Press and release fall in separate frames, so the game sees the pointer held for one of them.
  input::SendPress(pixel);
  RunFrame();
  input::SendRelease(pixel);
  RunFrame();
}

void Player::RunFrame() {
  // A number is drawn for every frame, so one seed picks the same frames again. With a share of 0
  // the comparison cannot hold.
  const bool isHitch = std::uniform_real_distribution<float>()(_hitches) < _clock.hitchShare;
  const float seconds = isHitch ? _clock.hitchSeconds : _clock.frameSeconds;
  _engine.Play(seconds, [this] {
    // Called after every step that the stretch is cut into; the first step with the handles up
    // settles the value for good.
    if (!standstill && IsFullyShown(Sight::Handles)) standstill = DistanceAlongPath();
  });
  // A longer hitch is played only up to the longest stretch, so no more than that counts as
  // played.
  _played += std::min(seconds, Engine::kLongestStretch);
}

// Ending half a frame early absorbs rounding: 0.1 s at 30 frames a second stops at 0.083 s, which
// gives 3 frames, where a tiny shortfall in the sum could otherwise add a fourth.
void Player::RunFor(double seconds) {
  // To the nearest frame, as a count of plain frames would.
  for (const double end = _played + seconds - _clock.frameSeconds / 2; _played < end;) RunFrame();
}

int Player::FramesIn(float seconds) const {
  return ToInt(std::round(seconds / _clock.frameSeconds));
}

}  // namespace playtest
