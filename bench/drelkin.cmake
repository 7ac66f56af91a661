# drelkin: the direction angle, the picture mapping and the clipping, called
# through the exported names as the main program does.
kv_bench(drelkin_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/drelkin_bench.cpp LIBS drelkin)
