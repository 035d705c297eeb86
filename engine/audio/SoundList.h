// The list of every Sound alive, in the order they were made; the device unloads them all at
// shutdown.
#pragma once

class Sound;

void RegisterSound(Sound* sound);
void UnregisterSound(Sound* sound);
