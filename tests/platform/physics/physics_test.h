/*
 * Gives the physics tests short ways to fill the active scene with solids, triggers and balls, and
 * two components to watch and move them. A test places objects, lets time run through the base
 * fixture, then reads the bodies or the diary's lines, which stand in the order in which the
 * callbacks came.
 */
#pragma once

#include "platform/engine/timing.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "tests/support/engine_test.h"

/// Writes down the contacts that its object hears of.
struct ContactDiary final : Component {
  void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.object().name); }
  void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.object().name); }
  void OnCollisionEnter(const Collision& collision) override {
    lines.push_back("hit " + collision.collider->object().name);
    // Each new hit overwrites the last, so a test must read this before another contact begins.
    impact = collision;
  }
  void OnCollisionExit(const Collision& collision) override {
    lines.push_back("left " + collision.collider->object().name);
  }

  Lines lines;
  Collision impact;
};

/// Carries its object along, as a path or a tween would.
struct Carrier final : Component {
  explicit Carrier(Vec3 velocity) : velocity(velocity) {}
  // Writes the position and sets no velocity, so the physics has to work out the speed of the
  // solid from its movement.
  void OnFrame() override { transform().SetPosition(transform().Position() + velocity * timing::Delta()); }

  // Tests change this in mid-run to stop or turn the object.
  Vec3 velocity;
};

class PhysicsTest : public EngineTest {
 protected:
  static Ref<SceneObject> Place(std::string name, Vec3 position) {
    return scenes::Active().Create(std::move(name), position);
  }

  static Ref<Collider> Box(std::string name, Vec3 position, Vec3 size = kOne) {
    return Place(std::move(name), position)->Add<BoxCollider>(size);
  }

  static Ref<Collider> Trigger(std::string name, Vec3 position, Vec3 size = kOne) {
    const Ref<Collider> box = Box(std::move(name), position, size);
    box->SetTrigger(true);
    return box;
  }

  /// Its top is at height 0.
  static Ref<Collider> Floor() { return Box("floor", {0, -0.5f, 0}, {200, 1, 200}); }

  static Ref<Rigidbody> Ball(std::string name, Vec3 position, float radius = 0.5f) {
    const Ref<SceneObject> ball = Place(std::move(name), position);
    ball->Add<SphereCollider>(radius);
    return ball->Add<Rigidbody>();
  }

  static Ref<Rigidbody> KinematicBall(std::string name, Vec3 position, float radius = 0.5f) {
    const Ref<Rigidbody> ball = Ball(std::move(name), position, radius);
    // No step runs between adding the body and this call, so the ball has not begun to fall.
    ball->SetKinematic(true);
    return ball;
  }
};
