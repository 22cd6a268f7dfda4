#pragma once

#include <string>
#include <vector>

namespace ks::driver {

class Player;

/// Runs a script file, or standard input for "-". Throws a ScriptFailure that names the failing line.
void RunScript(Player& player, const std::string& path);

}  // namespace ks::driver
