# Drawing model: memory of the tables, speed of the exchange-file reader.
kv_bench(bench_model_speicher SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_speicher.cpp LIBS kvmodel)
kv_bench(bench_model_lesen SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_lesen.cpp LIBS kvmodel)
