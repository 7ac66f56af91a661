# Main window: full repaint of the largest drawing into the drawing box.
kv_bench(bench_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/paint_bench.cpp LIBS kvfenster)
