// The program's version and build number, shown in the start-up banner and
// on the main menu.
#pragma once

namespace core {

inline constexpr char const* kVersion = "1.0.8";
inline constexpr int kBuild = 2733;

}  // namespace core
