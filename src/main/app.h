// The program: start-up, the frame loop and the orderly shut-down.
#pragma once

namespace app {

int run(int argc, char** argv);

}  // namespace app
