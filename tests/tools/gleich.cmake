# The converted examples come out byte for byte the same on every build: the
# chain of konvertiere.cmake run again here must give the program folder's
# files exactly.
#   cmake -DKONVERTIEREN=tool -DDEMO=folder -DSKRIPT=konvertiere.cmake
#         -DORDNER=scratch -DNAMEN=a,b -P gleich.cmake
string(REPLACE "," ";" NAMEN "${NAMEN}")
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
foreach(n ${NAMEN})
  execute_process(COMMAND ${CMAKE_COMMAND} -DKONVERTIEREN=${KONVERTIEREN}
                          -DEIN=${DEMO}/${n}.dxf -DAUS=${ORDNER}/c-${n}.dxf -P ${SKRIPT}
                  RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "c-${n}.dxf could not be made again")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DEMO}/c-${n}.dxf ${ORDNER}/c-${n}.dxf
                  RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "c-${n}.dxf differs from the one the build made")
  endif()
  message(STATUS "c-${n}.dxf made again: byte-identical")
endforeach()
file(REMOVE_RECURSE ${ORDNER})
