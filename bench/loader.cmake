# The loader on the large drawing of grossdxf.h, beside dxflib's bare parse of
# the same file. The drawing (about 152 MB) is written by the benchmark itself
# into the temporary folder on its first run, not at build time.
kv_bench(loader_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/loader_bench.cpp
  LIBS kvloader ${DXFLIB_STATISCH})
