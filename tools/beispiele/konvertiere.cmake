# One converted example: "Polylinien zu Bögen" at T 0.2 with "Lösche
# identische Elemente" set, then "Alles glätten" at T 0.2, written by the
# "DXF speichern" writer. Run as
#   cmake -DKONVERTIEREN=tool -DEIN=x.dxf -DAUS=c-x.dxf -P konvertiere.cmake
# The intermediate drawing goes through an exchange file, as the loader
# hands drawings over.
foreach(v KONVERTIEREN EIN AUS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "konvertiere.cmake: ${v} missing")
  endif()
endforeach()
set(zwischen "${AUS}.bogen.dat")
execute_process(COMMAND ${KONVERTIEREN} bogen 0.2 --check2 ${EIN} ${zwischen}
  RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  file(REMOVE ${zwischen})
  message(FATAL_ERROR "konvertieren bogen ${EIN}: ${r}")
endif()
execute_process(COMMAND ${KONVERTIEREN} glaetten 0.2 ${zwischen} ${AUS}
  RESULT_VARIABLE r)
file(REMOVE ${zwischen})
if(NOT r EQUAL 0)
  file(REMOVE ${AUS})
  message(FATAL_ERROR "konvertieren glaetten ${EIN}: ${r}")
endif()
