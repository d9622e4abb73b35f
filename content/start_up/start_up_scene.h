#pragma once

class Scene;

/// The scene with build index 0: the title and a progress bar, shown while the SDK layer starts.
void StartUpScene(Scene& scene);
