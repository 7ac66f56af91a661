# Corner check, open ends, small elements and the analysis report on the
# large drawing, and the plain sort and scans of the tests at 10,000 elements.
kv_bench(bench_analyse_ecken
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analyse_ecken.cpp
          ${CMAKE_SOURCE_DIR}/tests/workbench/analysis/ecken/woertlich.cpp
  LIBS kvanalyse kvgrosszeichnung)
