# Mouse tools: one pick on the largest drawing.
kv_bench(bench_picken SOURCES ${CMAKE_CURRENT_LIST_DIR}/picken_bench.cpp LIBS kvfenster)
