#pragma once

/// A load-time entry point: adds the resource "KelvaneSDK", which carries the game's start-up modules.
void AddSdkResource();
