# "Elemente glätten": the whole Start operation on the large drawing and on
# the ENGRAVING1 example after "Polylinien zu Bögen"; the passes beside their
# plain full scans at 10,000 elements; dxflib's bare parse of the large
# drawing as DXF for the ratio.
kv_bench(bench_glaetten
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/glaetten.cpp
  LIBS kvoperationen kvgrosszeichnung ${DXFLIB_STATISCH})

# The same on drawings full of long lines crossing everywhere, each beside
# dxflib's parse of its DXF.
kv_bench(bench_glaetten_kreuz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/glaetten_kreuz.cpp
  LIBS kvoperationen ${DXFLIB_STATISCH})
