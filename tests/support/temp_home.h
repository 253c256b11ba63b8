// The temporary home every test process runs in (see test_main.cpp).
#pragma once

#include <string>

namespace testsupport {

// Root of this process's temporary tree; XDG_DATA_HOME, XDG_CACHE_HOME and
// HOME point below it.
std::string const& tempRoot();
// A new empty directory below the root.
std::string makeTempDir(std::string const& tag);

}  // namespace testsupport
