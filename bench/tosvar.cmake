kv_bench(tosvar_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tosvar_bench.cpp LIBS tosvar)
