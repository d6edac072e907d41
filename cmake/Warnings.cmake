# Strict warnings for the project's own targets only; third-party headers come in as SYSTEM.
function(hh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    # g++ 12 reports a false -Wrestrict on "literal" + std::string at -O2 (clang has no such warning).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)
endfunction()
