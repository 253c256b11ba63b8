/*
 * Works out the program's directories from environment variables, the location of the running
 * executable and fixed install paths. The data, cache and asset directories are kept in
 * function-local statics, so the first call decides and later changes to the environment have no
 * effect. The data and cache directories are created during that first call, whereas the asset
 * directory is searched for among existing ones.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <vector>

#include <unistd.h>

#include "platform/fs.h"

namespace paths {

namespace {

// An unset and an empty variable are the same to us.
std::string envOr(char const* name) {
    char const* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeDir() {
    std::string home = envOr("HOME");
    return home.empty() ? std::string(".") : home;
}

// `fallback` must begin with a slash, as it is appended to the home directory: with HOME "/home/u"
// and no XDG_DATA_HOME the result is "/home/u/.local/share/Tarrowby".
std::string xdgDir(char const* var, char const* fallback) {
    std::string base = envOr(var);
    std::string dir = base.empty() ? homeDir() + fallback + "/Tarrowby" : base + "/Tarrowby";
    platform::fs::ensureDir(dir);
    return dir;
}

std::string findAssetDir() {
    std::vector<std::string> candidates;
    for (char const* var : {"SNAP", "APPDIR"}) {
        std::string v = envOr(var);
        if (!v.empty()) candidates.push_back(v + "/usr/share/Tarrowby");
    }
    if (std::string v = envOr("TARROWBY_ASSET_DIR"); !v.empty()) candidates.push_back(v);
    std::string exe = exeDir();
    candidates.push_back(exe + "/../share/Tarrowby");
    candidates.push_back("/usr/share/Tarrowby");
    candidates.push_back("/app/share/Tarrowby");
    candidates.push_back(exe);
    candidates.push_back(exe + "/..");
    candidates.push_back(".");
    // The order of the list is the precedence. A candidate counts only if it holds "assets/fonts",
    // so a stray or empty directory does not hide a later, complete one.
    for (auto const& c : candidates)
        if (platform::fs::isDir(c + "/assets/fonts")) return c;
    return exe;
}

}  // namespace

std::string const& dataDir() {
    static std::string const dir = xdgDir("XDG_DATA_HOME", "/.local/share");
    return dir;
}

std::string const& cacheDir() {
    static std::string const dir = xdgDir("XDG_CACHE_HOME", "/.cache");
    return dir;
}

std::string exeDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    // readlink adds no terminating zero, so the string is built from the returned length.
    std::string link(buf, static_cast<size_t>(n));
    size_t slash = link.rfind('/');
    if (slash == std::string::npos) return ".";
    return link.substr(0, slash);
}

std::string const& assetDir() {
    static std::string const dir = findAssetDir();
    return dir;
}

std::string asset(std::string const& name) { return assetDir() + "/assets/" + name; }

bool ensureDir(std::string const& path) { return platform::fs::ensureDir(path); }

}  // namespace paths
