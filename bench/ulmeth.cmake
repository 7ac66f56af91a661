# The smoothing libraries: the cost of one tangent rework, and the callers'
# acceptance rate over the whole range of seeded junctions (as counters). The
# junctions and the acceptance checks come from the tests' test stand.
kv_bench(ulmeth_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ulmeth_bench.cpp
         LIBS ulmeth2 ulmeth3 ulmeth4 ulmeth5 sorvak pelmor tosvar)
target_include_directories(ulmeth_bench PRIVATE ${CMAKE_SOURCE_DIR}
                           ${CMAKE_SOURCE_DIR}/tests/geometry/ulmeth)
