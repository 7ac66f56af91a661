# "Polylinien zu Bögen" and "Linien reduzieren": the whole Start operation on
# the large drawing, check boxes clear and with Check1 and Check2.
kv_bench(bench_reduktion
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/reduktion.cpp
  LIBS kvoperationen kvgrosszeichnung)
