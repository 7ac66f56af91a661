# Duplicates and joining on the large drawing, and the plain passes of the
# tests beside them at 20,000 and 100,000 elements.
kv_bench(bench_analyse_doppelt
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analyse_doppelt.cpp
          ${CMAKE_SOURCE_DIR}/tests/workbench/analysis/doppelt/woertlich.cpp
  LIBS kvanalyse kvgrosszeichnung)

# Every grid-building pass on the large drawing with and without far-out
# entries (flat arcs whose centres lie far off, stray lines).
kv_bench(bench_analyse_ausreisser
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analyse_ausreisser.cpp
  LIBS kvanalyse kvoperationen kvgrosszeichnung)
