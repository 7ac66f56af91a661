# Every operation and marker check on drawings whose ends crowd into one
# point, beside dxflib's parse of the large drawing.
kv_bench(bench_naben
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/naben.cpp
  LIBS kvoperationen ${DXFLIB_STATISCH})
