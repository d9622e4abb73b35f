#pragma once

class Scene;

/// The level scenes. Each is built by the function in the file of its name.
namespace level_scenes {

void Jump(Scene& scene);
void HighJump(Scene& scene);
void TruckSlide(Scene& scene);
void WallRun(Scene& scene);
void ShowerRoll(Scene& scene);
void TruckSqueeze(Scene& scene);
void Pinata(Scene& scene);
void ObstacleJump(Scene& scene);
void GunmanCar(Scene& scene);
void Waiters(Scene& scene);
void VehicleRide(Scene& scene);
void BoardSlide(Scene& scene);
void Couple(Scene& scene);
void BallHit(Scene& scene);
void Trampoline(Scene& scene);
void TrainJump(Scene& scene);
void Stomp(Scene& scene);
void Joust(Scene& scene);
void Ballerina(Scene& scene);
void Sandwich(Scene& scene);
void Baseball(Scene& scene);
void Scooter(Scene& scene);
void CarFlip(Scene& scene);
void ElectricWire(Scene& scene);
void PrisonBreak(Scene& scene);

/// Outside the playing order.
void Prototype(Scene& scene);

}  // namespace level_scenes
