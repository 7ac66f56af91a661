# konvertieren: one operation of the workbench run headless, as its dialog's
# Start would run it (the converted examples are made with it).
# Included from tools/ (not a subfolder), so that the program itself can be
# build/tools/konvertieren.
add_executable(konvertieren konvertieren/main.cpp konvertieren/werkzeug.cpp
  konvertieren/marken.cpp)
target_link_libraries(konvertieren PRIVATE kvoperationen)
target_compile_definitions(konvertieren PRIVATE
  KV_PROGRAMMORDNER="${PROGRAMMORDNER}"
  KV_LADEPROGRAMM="$<TARGET_FILE:load>")
set_target_properties(konvertieren PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
# The geometry libraries are bound at run time from the program folder; a DXF
# input goes through the real loader.
add_dependencies(konvertieren drelkin tosvar load)
# "Elemente glätten" binds the smoothing libraries too.
add_dependencies(konvertieren pelmor quenda ulmeth2 ulmeth3 ulmeth4 ulmeth5 sorvak)
