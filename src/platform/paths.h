// Where things live: the per-user data and cache directories, the program's
// own directory and the installed asset directory. Each directory is chosen
// once per run and created on first use.
#pragma once

#include <string>

namespace paths {

std::string const& dataDir();
std::string const& cacheDir();
std::string exeDir();
std::string const& assetDir();
std::string asset(std::string const& name);
bool ensureDir(std::string const& path);

}  // namespace paths
