// The sound every panel screen closes with, by key or by its close button.
#pragma once

namespace game {

constexpr char const* kCloseSound = "ui_close";

}  // namespace game
