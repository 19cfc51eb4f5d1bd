# Run by `cmake --install`: writes the desktop entry for the prefix being
# installed to and installs it. The VELM_* variables come from the install rule.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH VELM_BINDIR BASE_DIRECTORY "${prefix}" NORMALIZE
           OUTPUT_VARIABLE bindir)
set(VELM_LAUNCHER "${bindir}/velm")
if(VELM_LAUNCHER MATCHES "[ \t]")
  set(VELM_LAUNCHER "\"${VELM_LAUNCHER}\"")  # Exec quotes a program path with blanks
endif()
cmake_path(ABSOLUTE_PATH VELM_APPDIR BASE_DIRECTORY "${prefix}" NORMALIZE
           OUTPUT_VARIABLE VELM_APPDIR_FULL)
configure_file("${VELM_ENTRY_IN}" "${VELM_ENTRY}" @ONLY)
cmake_path(ABSOLUTE_PATH VELM_DATADIR BASE_DIRECTORY "${prefix}" NORMALIZE
           OUTPUT_VARIABLE datadir)
file(INSTALL "${VELM_ENTRY}" DESTINATION "${datadir}/applications")
