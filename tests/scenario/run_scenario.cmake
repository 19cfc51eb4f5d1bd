# Runs one scenario: velm --script SCRIPT in a fresh work folder WORK, then
# compares the transcript with the expected one beside the script.
#
#   NAME.script    the user's actions
#   NAME.expected  the transcript; the work folder's path reads ${WORK}, the
#                  script's folder ${SCRIPT_DIR}, the program's ${PROGRAM_DIR}
#   NAME.fixture/  optional: copied into the work folder before the run; a
#                  file FILE.in there becomes FILE with @WORK@ replaced by
#                  the work folder's path
#   "# exit: N" in the script: the exit status the run must end with (else 0)
#   "# args: FILE" in the script: the command line's file, as a user gives it
#
# With VELM_UPDATE_SCENARIOS=1 in the environment a differing transcript
# replaces NAME.expected instead of failing (review the diff before committing).
cmake_minimum_required(VERSION 3.25)

foreach(var VELM SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

string(REGEX REPLACE "\\.script$" "" stem "${SCRIPT}")
set(expected_file "${stem}.expected")
set(fixture_dir "${stem}.fixture")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/config")
if(IS_DIRECTORY "${fixture_dir}")
  file(COPY "${fixture_dir}/" DESTINATION "${WORK}")
  file(GLOB_RECURSE fixture_templates "${WORK}/*.in")
  foreach(template ${fixture_templates})
    string(REGEX REPLACE "\\.in$" "" made "${template}")
    configure_file("${template}" "${made}" @ONLY)
    file(REMOVE "${template}")
  endforeach()
endif()

set(expected_exit 0)
file(STRINGS "${SCRIPT}" exit_lines REGEX "^#[ \t]*exit:[ \t]*[0-9]+")
if(exit_lines)
  list(GET exit_lines 0 exit_line)
  string(REGEX MATCH "[0-9]+" expected_exit "${exit_line}")
endif()

set(program_args "")
file(STRINGS "${SCRIPT}" args_lines REGEX "^#[ \t]*args:")
if(args_lines)
  list(GET args_lines 0 args_line)
  string(REGEX REPLACE "^#[ \t]*args:[ \t]*" "" args_line "${args_line}")
  separate_arguments(program_args UNIX_COMMAND "${args_line}")
endif()

# A pinned date and settings file inside the work folder keep runs repeatable
# and leave the user's own settings (and own dictionary) alone; printed PDFs land in the work folder.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          --unset=VELM_PRINT_DIR
          --unset=XDG_DATA_HOME
          VELM_TODAY=1997-03-15
          VELM_INI=${WORK}/VELM.ini
          HOME=${WORK}/home
          XDG_CONFIG_HOME=${WORK}/config
          XDG_STATE_HOME=${WORK}/state
          QT_QPA_PLATFORM=offscreen
          "${VELM}" --script "${SCRIPT}" --transcript "${WORK}/transcript.txt" ${program_args}
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE /dev/null
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)

if(NOT EXISTS "${WORK}/transcript.txt")
  message(FATAL_ERROR "velm left no transcript (status ${status})\n${out}${err}")
endif()
file(READ "${WORK}/transcript.txt" actual)
# The program shows paths in lower case (captions, the recent-file list), so
# the folders are also found in that spelling: the transcript is the same
# whatever the case of the checkout's path.
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
file(REAL_PATH "${VELM}" program_file)  # as the program finds itself
get_filename_component(program_dir "${program_file}" DIRECTORY)
foreach(pair "WORK;${WORK}" "SCRIPT_DIR;${script_dir}" "PROGRAM_DIR;${program_dir}")
  list(GET pair 0 name)
  list(GET pair 1 dir)
  string(TOLOWER "${dir}" lower_dir)
  string(REPLACE "${dir}" "\${${name}}" actual "${actual}")
  string(REPLACE "${lower_dir}" "\${${name}}" actual "${actual}")
endforeach()
file(WRITE "${WORK}/transcript.actual" "${actual}")

set(failed "")
if(NOT "${status}" STREQUAL "${expected_exit}")
  set(failed "exit status ${status}, expected ${expected_exit}\n${err}")
endif()

set(expected "")
if(EXISTS "${expected_file}")
  file(READ "${expected_file}" expected)
endif()
if(NOT actual STREQUAL expected)
  if("$ENV{VELM_UPDATE_SCENARIOS}" STREQUAL "1")
    file(WRITE "${expected_file}" "${actual}")
    message(STATUS "updated ${expected_file}")
  else()
    set(compare_with "${expected_file}")
    if(NOT EXISTS "${expected_file}")
      set(compare_with /dev/null)
    endif()
    execute_process(COMMAND diff -u "${compare_with}" "${WORK}/transcript.actual"
                    OUTPUT_VARIABLE diff_out)
    string(APPEND failed "transcript differs from ${expected_file}:\n${diff_out}")
  endif()
endif()

if(failed)
  message(FATAL_ERROR "${failed}")
endif()
