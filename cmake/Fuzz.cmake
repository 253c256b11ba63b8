# Fuzz targets: tests/fuzz/<name>_fuzz.cpp, each built with clang's libFuzzer
# against the layer it reads with, for `./setup.sh fuzz SECONDS` (its own
# build folder, build-fuzz/, configured with clang). Every library is
# instrumented for coverage, AddressSanitizer and UBSan; only the fuzz
# targets link libFuzzer's main. Seeds: tests/fuzz/seeds/<name>/.
option(TARROWBY_FUZZ "Build the fuzz targets of tests/fuzz with clang's libFuzzer" OFF)
if(TARROWBY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARROWBY_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  string(APPEND CMAKE_C_FLAGS " -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer")
  string(APPEND CMAKE_CXX_FLAGS " -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")

  add_custom_target(tarrowby_fuzzers)
  # name: the stem before "_fuzz"; the layer: the library it links.
  foreach(_fuzz IN ITEMS
      "store_text tarrowby_platform" "sealed_file tarrowby_platform" "placeholders tarrowby_i18n"
      "message_log tarrowby_model" "gear_line tarrowby_model" "craft_queues tarrowby_model"
      "job_board tarrowby_model" "quests tarrowby_model" "achievements tarrowby_model"
      "save_header tarrowby_model" "save_entries tarrowby_model" "slot_backup tarrowby_model"
      "command_line tarrowby_app")
    separate_arguments(_fuzz)
    list(GET _fuzz 0 _name)
    list(GET _fuzz 1 _layer)
    set(_target tarrowby_fuzz_${_name})
    add_executable(${_target} "${CMAKE_SOURCE_DIR}/tests/fuzz/${_name}_fuzz.cpp")
    target_include_directories(${_target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_link_libraries(${_target} PRIVATE ${_layer})
    target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${_target} PROPERTIES
      OUTPUT_NAME ${_name} RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    add_dependencies(tarrowby_fuzzers ${_target})
  endforeach()
  unset(_fuzz)
  unset(_name)
  unset(_layer)
  unset(_target)
endif()
