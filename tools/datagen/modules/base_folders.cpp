// The folders the game expects in its game folder even before it writes anything: the daily
// log goes to "Log" only when the folder exists, and player profiles live in "profile".
#include "tools/datagen/core/Module.h"

DATAGEN_MODULE(base_folders) {
    manifest.AddFolder("Log");
    manifest.AddFolder("profile");
}
