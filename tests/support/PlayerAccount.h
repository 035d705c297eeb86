// Runs a piece of a test as a plain user account, so permissions count as they do for a player:
// the superuser, as whom tests may run, may remove and write anything. As the superuser the
// piece runs in a child process under the unprivileged account "nobody"; otherwise it runs here
// under the test's own account.
#pragma once

#include <filesystem>
#include <functional>

namespace test {

// Whether entries owned by another account can be made (only the superuser can).
bool CanMakeForeignEntries();

// Makes every entry from `path` down (links themselves, not what they point to) the player's:
// the account RunAsPlayer runs as. Nothing to do when that is the test's own account.
void GiveToPlayer(const std::filesystem::path& path);

// Runs body as the player in the working folder and gives its result (0 to 255); -1 when the
// child could not be run or did not end normally.
int RunAsPlayer(const std::function<int()>& body);

} // namespace test
