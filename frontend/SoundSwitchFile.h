// "Data\Sound.dat": the sound switch kept between runs, four bytes, a little-endian 32-bit int,
// 1 for on and 0 for off, no header. The title reads it once per visit, the option dialog of the
// main menu writes it.
#pragma once

inline constexpr const char* kSoundSwitchFile = "Data\\Sound.dat";

// 1 (on) when the file does not open or holds fewer than 4 bytes; otherwise 1 for any nonzero
// value and 0 for zero. Bytes after the first four are ignored.
int ReadSoundSwitch();

// Writes 1 or 0 (any nonzero switch counts as on) as the file's whole content, through a
// replacement file, so an interrupted write leaves the previous file. 0 when it cannot be
// written; the switch then holds for this run only.
int WriteSoundSwitch(int on);
