# Runs one scenario with the shared driver, then checks the sheet files it
# left in its work folder:
#
#   NAME.files   optional: every .vts file under the work folder (config
#                and backups folders left out), one "PATH read-only" or
#                "PATH writable" a line
#   NAME.cat     optional: `vts cat` of the files named in NAME.catlist, each
#                after a line "== PATH"
#
#   NAME.pdfcheck optional: the PDFs it printed, checked as the engine's
#                printing scenarios check theirs (scenario_engine/check_pdf.cmake)
#
#   NAME.account optional: names a folder beside the scripts, an account
#                made by VELM, that is copied into the work folder as the
#                scenario's fixture (several scenarios share it)
#
# With VELM_UPDATE_SCENARIOS=1 differing files are replaced instead.
cmake_minimum_required(VERSION 3.25)

string(REGEX REPLACE "\\.script$" "" stem "${SCRIPT}")
get_filename_component(name "${SCRIPT}" NAME_WE)
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)

# A shared account becomes the fixture of a staged copy of the script.
set(run_script "${SCRIPT}")
if(EXISTS "${stem}.account")
  file(STRINGS "${stem}.account" account LIMIT_COUNT 1)
  set(stage "${WORK}.stage")
  file(REMOVE_RECURSE "${stage}")
  file(MAKE_DIRECTORY "${stage}/${name}.fixture")
  file(COPY "${SCRIPT}" DESTINATION "${stage}")
  if(EXISTS "${stem}.expected")
    file(COPY "${stem}.expected" DESTINATION "${stage}")
  endif()
  file(COPY "${script_dir}/${account}/" DESTINATION "${stage}/${name}.fixture")
  set(run_script "${stage}/${name}.script")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DVELM=${VELM} -DSCRIPT=${run_script} -DWORK=${WORK}
                        -P ${DRIVER}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT run_script STREQUAL SCRIPT AND "$ENV{VELM_UPDATE_SCENARIOS}" STREQUAL "1")
  file(COPY "${stage}/${name}.expected" DESTINATION "${script_dir}")
endif()
if(status)
  message(FATAL_ERROR "${out}${err}")
endif()

function(compare expected_file actual)
  set(expected "")
  if(EXISTS "${expected_file}")
    file(READ "${expected_file}" expected)
  endif()
  if(actual STREQUAL expected)
    return()
  endif()
  if("$ENV{VELM_UPDATE_SCENARIOS}" STREQUAL "1")
    file(WRITE "${expected_file}" "${actual}")
    message(STATUS "updated ${expected_file}")
    return()
  endif()
  file(WRITE "${WORK}/compare.actual" "${actual}")
  execute_process(COMMAND diff -u "${expected_file}" "${WORK}/compare.actual"
                  OUTPUT_VARIABLE diff_out)
  message(FATAL_ERROR "${expected_file} differs:\n${diff_out}")
endfunction()

if(EXISTS "${stem}.files")
  file(GLOB_RECURSE sheets RELATIVE "${WORK}" "${WORK}/*.vts")
  list(FILTER sheets EXCLUDE REGEX "^config/")
  # The dated backups of the sheets are checked by tests/safe_books.
  list(FILTER sheets EXCLUDE REGEX "(^|/)backups/")
  list(SORT sheets)
  set(listing "")
  foreach(sheet ${sheets})
    execute_process(COMMAND stat -c %a "${WORK}/${sheet}" OUTPUT_VARIABLE mode
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    # Read-only: no write bit in any of the three digits.
    if(mode MATCHES "[2367]")
      string(APPEND listing "${sheet} writable\n")
    else()
      string(APPEND listing "${sheet} read-only\n")
    endif()
  endforeach()
  compare("${stem}.files" "${listing}")
endif()

if(EXISTS "${stem}.catlist")
  file(STRINGS "${stem}.catlist" cat_files)
  set(cats "")
  foreach(sheet ${cat_files})
    execute_process(COMMAND "${VTS}" cat "${WORK}/${sheet}" OUTPUT_VARIABLE shown
                    ERROR_VARIABLE shown)
    string(APPEND cats "== ${sheet}\n${shown}")
  endforeach()
  compare("${stem}.cat" "${cats}")
endif()

if(EXISTS "${stem}.pdfcheck")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK=${stem}.pdfcheck -DWORK=${WORK}
                          -P ${script_dir}/../scenario_engine/check_pdf.cmake
                  RESULT_VARIABLE pdf_status OUTPUT_VARIABLE pdf_out ERROR_VARIABLE pdf_err)
  if(pdf_status)
    message(FATAL_ERROR "${stem}.pdfcheck: ${pdf_out}${pdf_err}")
  endif()
endif()
