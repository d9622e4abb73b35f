/*
 * Refuses arguments with status 2; otherwise builds the engine from the user's data folder, a
 * fresh random seed and the system's culture, and returns the window's result as the exit status.
 */
#include <cstdio>
#include <random>

#include "content/stunt_game.h"
#include "platform/engine/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/window/window.h"

int main(int argumentCount, char** /*arguments*/) {
  if (argumentCount > 1) {
    std::fputs("stunt takes no arguments\n", stderr);
    return 2;
  }
  Engine engine({.dataFolder = UserDataFolder("stunt"),
                 .randomSeed = std::random_device()(),
                 .culture = Culture::OfSystem()});
  return RunInWindow(engine, StuntGame(), "Stunt!");
}
