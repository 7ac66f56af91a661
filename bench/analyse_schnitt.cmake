# Splitting at touching points and crossings on the large drawing, and the
# plain passes of the tests beside them at 20,000 and 100,000 elements.
kv_bench(bench_analyse_schnitt
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analyse_schnitt.cpp
          ${CMAKE_SOURCE_DIR}/tests/workbench/analysis/schnitt/literal.cpp
  LIBS kvanalyse kvgrosszeichnung)
# "Polylinien zu Bögen" with "Schnittpunkte sperren" on drawings tiled from
# real parts and of random long lines, beside dxflib's parse of their DXF.
kv_bench(bench_analyse_schnitt_stapel
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analyse_schnitt_stapel.cpp
  LIBS kvoperationen ${DXFLIB_STATISCH})
