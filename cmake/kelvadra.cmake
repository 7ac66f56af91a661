# Helpers shared by the folders of the project.

# Arguments of the helpers below: A_LIBS, and `quellen`, the sources listed
# after QUELLEN (every folder lists its own; a missing list is an error).
macro(kv_quellen)
  cmake_parse_arguments(A "" "" "QUELLEN;LIBS" ${ARGN})
  if(NOT A_QUELLEN)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: list the sources after QUELLEN")
  endif()
  set(quellen ${A_QUELLEN})
endmacro()

# A shared library of the program folder exporting only its extern "C"
# routines: those its one header declares with KV_EXPORT (geometry/export.h).
#   kv_bibliothek(drelkin QUELLEN a.cpp b.cpp ...)
function(kv_bibliothek name)
  kv_quellen(${ARGN})
  add_library(${name} SHARED ${quellen})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# One GoogleTest executable from the tests of the calling folder.
#   kv_gtest(test_model QUELLEN a_test.cpp b_test.cpp LIBS kvmodel)
function(kv_gtest name)
  kv_quellen(${ARGN})
  add_executable(${name} ${quellen})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    KV_PROGRAMMORDNER="${PROGRAMMORDNER}"
    KV_QUELLORDNER="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# One Qt Test executable per listed test source of the calling folder (windows).
function(kv_qtests prefix)
  kv_quellen(${ARGN})
  foreach(q ${quellen})
    get_filename_component(stamm ${q} NAME_WE)
    set(name ${prefix}_${stamm})
    add_executable(${name} ${q})
    set_target_properties(${name} PROPERTIES AUTOMOC ON
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Test Qt6::Widgets)
    target_compile_definitions(${name} PRIVATE
      KV_PROGRAMMORDNER="${PROGRAMMORDNER}"
      KV_QUELLORDNER="${CMAKE_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endforeach()
endfunction()
