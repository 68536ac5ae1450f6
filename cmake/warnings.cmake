# Warnings of our own targets; -Werror only when asked (CI asks).
function(orvsepa_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ORVSEPA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
