# The whole road from "DXF öffnen" to the picture: loader, reader, first paint.
kv_bench(bench_strasse SOURCES ${CMAKE_CURRENT_LIST_DIR}/strasse_bench.cpp LIBS kvfenster)
