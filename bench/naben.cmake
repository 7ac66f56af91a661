# Every operation and marker check on drawings whose ends crowd into one
# point, beside dxflib's parse of the large drawing.
find_library(DXFLIB_STATISCH_NABEN NAMES libdxflib.a REQUIRED)
kv_bench(bench_naben
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/naben.cpp
  LIBS kvoperationen ${DXFLIB_STATISCH_NABEN})
if(TARGET tosvar AND TARGET drelkin)
  add_dependencies(bench_naben tosvar drelkin)
endif()
