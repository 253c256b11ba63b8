# AddressSanitizer and UndefinedBehaviorSanitizer over the whole build, for
# `./setup.sh sanitize` (its own build folder, build-sanitize/). The flags go
# into the directory-wide variables, which hold for every target of the
# project whatever the order they were made in.
option(TARROWBY_SANITIZE "Build everything with -fsanitize=address,undefined" OFF)
if(TARROWBY_SANITIZE)
  string(APPEND CMAKE_C_FLAGS " -fsanitize=address,undefined -fno-omit-frame-pointer")
  string(APPEND CMAKE_CXX_FLAGS " -fsanitize=address,undefined -fno-omit-frame-pointer")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")
endif()
