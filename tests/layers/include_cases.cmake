# Each case: the target whose include tree is used, the header included, and
# whether it compiles. Run by the test layers_include_trees (CMakeLists.txt).
set(cases
  # A folder sees its own headers and the public ones of its line.
  "velm_ledger ledger/velm_codes.h compiles"
  "velm_ledger engine/api/engine_calls.h compiles"
  # Upward or sideways: not on the folder's line.
  "velm_engine_model engine/view/view_calls.h refused"
  "velm_platform_core platform/script/script_host.h refused"
  "velm_ledger dictionary/dictionary_store.h refused"
  # On the line, but private to its folder.
  "velm_ledger engine/printing/page_renderer.h refused"
  "velm platform/qt/qt_host.h refused"
  "velm platform/qt/desktop_module.h compiles"
  # A test sees every header of what it links.
  "engine_printing_tests engine/printing/page_renderer.h compiles"
)
set(failed "")
foreach(entry IN LISTS cases)
  separate_arguments(entry)
  list(GET entry 0 target)
  list(GET entry 1 header)
  list(GET entry 2 expected)
  string(MAKE_C_IDENTIFIER "${target}_${header}" name)
  set(source "${WORK}/${name}.cpp")
  file(WRITE "${source}" "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${TREES}/${target} ${source}
                  RESULT_VARIABLE code ERROR_VARIABLE errors)
  if(expected STREQUAL "compiles" AND NOT code EQUAL 0)
    string(APPEND failed "${target} could not include ${header}:\n${errors}\n")
  elseif(expected STREQUAL "refused")
    if(code EQUAL 0)
      string(APPEND failed "${target} included ${header}, which it may not see\n")
    elseif(NOT errors MATCHES "${header}: No such file or directory")
      string(APPEND failed "${target} including ${header} failed otherwise:\n${errors}\n")
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
