# Per-target compile settings shared by every target of the project.
# Targets opt in with invenario_set_target_options(); nothing is set globally.

function(invenario_set_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(INVENARIO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(INVENARIO_BUILD_FUZZ)
    # Coverage for libFuzzer in every target, so that the fuzzers see inside the core.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
