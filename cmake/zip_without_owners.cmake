# Run by CPack once the zip is made: its members lose the builder's ids.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${CPACK_DADI_PYTHON}" "${CPACK_DADI_ZIP_REWRITE}" "${package}"
    RESULT_VARIABLE rewritten)
  if(NOT rewritten EQUAL 0)
    message(FATAL_ERROR "${package} could not be written without its builder's ids")
  endif()
endforeach()
