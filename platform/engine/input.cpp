/*
 * Touches and keys that are sent only join a queue, and `BeginFrame` turns the queues into the
 * state that the query functions read, so that state holds still between two calls of it. The
 * reports of one finger are applied in order, and one that would hide a press or a movement waits
 * for a later frame. Keys have no such wait: all their reports are taken in at once. The pointer
 * functions look at one finger, the primary one.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/engine_state.h"

namespace input {
namespace {

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

class Fingers {
 public:
  std::vector<Touch> touches;
  Vec2 pointerPosition{};

  void Send(Touch report) { _reports.push_back(report); }

  const Touch* Primary() { return _primaryFinger ? Find(*_primaryFinger) : nullptr; }

  void BeginFrame() {
    // A finished touch stays listed for the frame that shows its end and goes here. This comes
    // before the primary finger is looked up, so that a lifted one is forgotten too.
    std::erase_if(touches, IsOver);
    if (!Primary()) _primaryFinger.reset();
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

    std::size_t postponed = 0;
    for (const Touch& report : _reports) {
      // Once a report waits, later ones of the same finger must wait as well, or they would
      // overtake it. A press, a release and a press sent together thus take three frames: Began,
      // then Ended, then Began again.
      const bool isBehindAnother = std::ranges::count(_reports.begin(), _reports.begin() + postponed,
                                                      report.finger, &Touch::finger) > 0;
      // Waiting reports are packed at the front of the same list; `postponed` cannot pass the
      // report being read, so no unread one is overwritten.
      if (isBehindAnother || !Apply(report)) _reports[postponed++] = report;
    }
    _reports.resize(postponed);
    // Without a primary finger the old position stays, which is how it outlives the touch.
    if (const Touch* primary = Primary()) pointerPosition = primary->position;
  }

 private:
  Touch* Find(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
  }

  /// False when the report must wait for the next frame.
  bool Apply(const Touch& report) {
    Touch* touch = Find(report.finger);
    if (!touch) {
      // Only a press starts a touch. A move or release of an unknown finger is dropped, and counts
      // as dealt with.
      if (report.phase == TouchPhase::Began) Begin(report);
      return true;
    }
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    // A cancel carries no position, so moving to it would throw the finger to the default one. A
    // release elsewhere first shows as Moved and waits; in the next frame the position is equal,
    // the phase stays Stationary, and the release goes through.
    if (report.phase != TouchPhase::Canceled) Move(*touch, report.position);
    if (!IsOver(report)) return true;
    // Scripts stop following a finger once it is lifted, so they must see the end of its way first.
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = report.phase;
    return true;
  }

  void Begin(const Touch& report) {
    // A finger that joins others does not become primary, even if it outlasts them.
    if (touches.empty()) _primaryFinger = report.finger;
    touches.push_back(report);
  }

  static void Move(Touch& touch, Vec2 position) {
    if (touch.phase == TouchPhase::Stationary && position != touch.position) touch.phase = TouchPhase::Moved;
    // Several moves in one frame add up: from x = 0 to 3 and on to 5 gives a delta of 5.
    touch.delta += position - touch.position;
    touch.position = position;
  }

  std::vector<Touch> _reports;
  std::optional<int> _primaryFinger;
};

struct Keyboard {
  std::vector<std::pair<std::string, bool>> reports;
  std::vector<std::string> pressed;
  std::vector<std::string> held;

  void BeginFrame() {
    pressed.clear();
    for (const auto& [key, isDown] : reports) {
      // Erasing also tells whether the key was down, so a repeated down report neither lists it
      // twice nor counts as a new press. A key that goes down and up within one frame is pressed
      // but not held.
      const bool wasDown = std::erase(held, key) > 0;
      if (isDown) held.push_back(key);
      if (isDown && !wasDown) pressed.push_back(key);
    }
    reports.clear();
  }
};

Fingers& TheFingers() {
  return EngineState<Fingers>();
}

}  // namespace

std::span<const Touch> Touches() {
  return TheFingers().touches;
}

bool PointerPressed() {
  const Touch* pointer = TheFingers().Primary();
  return pointer && pointer->phase == TouchPhase::Began;
}

bool PointerHeld() {
  const Touch* pointer = TheFingers().Primary();
  return pointer && !IsOver(*pointer);
}

bool PointerReleased() {
  const Touch* pointer = TheFingers().Primary();
  return pointer && IsOver(*pointer);
}

Vec2 PointerPosition() {
  return TheFingers().pointerPosition;
}

bool KeyPressed(std::string_view key) {
  return std::ranges::count(EngineState<Keyboard>().pressed, key) > 0;
}

bool KeyHeld(std::string_view key) {
  return std::ranges::count(EngineState<Keyboard>().held, key) > 0;
}

void SendPress(Vec2 position, int finger) {
  TheFingers().Send({finger, TouchPhase::Began, position});
}

void SendMove(Vec2 position, int finger) {
  TheFingers().Send({finger, TouchPhase::Moved, position});
}

void SendRelease(Vec2 position, int finger) {
  TheFingers().Send({finger, TouchPhase::Ended, position});
}

void SendCancel(int finger) {
  TheFingers().Send({finger, TouchPhase::Canceled});
}

void SendKey(std::string key, bool isDown) {
  EngineState<Keyboard>().reports.emplace_back(std::move(key), isDown);
}

void BeginFrame() {
  TheFingers().BeginFrame();
  EngineState<Keyboard>().BeginFrame();
}

}  // namespace input
