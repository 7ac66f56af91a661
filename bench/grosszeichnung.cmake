# The large drawing of the analysis benchmarks, built from the ENGRAVING1
# example of the demo generator; link it into any benchmark.
add_library(kvgrosszeichnung STATIC
  ${CMAKE_CURRENT_LIST_DIR}/grosszeichnung.cpp
  ${CMAKE_SOURCE_DIR}/tools/beispiele/zeichnungen.cpp
  ${CMAKE_SOURCE_DIR}/tools/beispiele/dxftext.cpp)
target_link_libraries(kvgrosszeichnung PUBLIC kvmodel)
