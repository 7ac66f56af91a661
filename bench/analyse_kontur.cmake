# Contour analysis: the chaining, open-end and branch-point passes on the
# large drawing, and the plain scans of the tests beside them at 20,000 and
# 100,000 elements.
kv_bench(bench_analyse_kontur
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analyse_kontur.cpp
          ${CMAKE_SOURCE_DIR}/tests/workbench/analysis/kontur/woertlich.cpp
  LIBS kvanalyse kvgrosszeichnung)
