# The language catalogues: data/i18n/*.txt become the i18n_data tables of the
# localisation layer at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_i18n_tool "${CMAKE_SOURCE_DIR}/tools/i18n_catalogues.py")
set(_i18n_out "${CMAKE_BINARY_DIR}/generated/i18n/i18n_data.cpp")
file(GLOB _i18n_inputs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/i18n/*.txt")

add_custom_command(
  OUTPUT "${_i18n_out}"
  COMMAND Python3::Interpreter "${_i18n_tool}" build
          --data "${CMAKE_SOURCE_DIR}/data/i18n" --out "${_i18n_out}"
  DEPENDS "${_i18n_tool}" ${_i18n_inputs}
  COMMENT "Generating the language catalogues"
  VERBATIM)

target_sources(tarrowby_i18n PRIVATE "${_i18n_out}")

# The catalogue files are sorted and well formed, every language holds exactly
# German's keys, and the German catalogue holds exactly the keys the sources
# use; then the tool's own tests.
add_test(NAME i18n.catalogue_files COMMAND Python3::Interpreter "${_i18n_tool}" check)
add_test(NAME i18n.catalogue_tool
         COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tests/i18n/i18n_catalogues_test.py")
