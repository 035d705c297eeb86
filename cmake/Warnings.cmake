# Project-wide compiler flags: warnings for our own code, optional sanitizers. Sign conversions
# stay allowed (sizes and indexes mix signed and unsigned on purpose); every other narrowing
# conversion, shadowed name, C-style cast, missing virtual destructor, hidden overload and silent
# fall-through is reported, and is an error in the test builds (MAROVANE_WERROR).
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion
                    -Wimplicit-fallthrough
                    $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>
                    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
                    $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)
if(MAROVANE_WERROR)
    add_compile_options(-Werror)
endif()
if(MAROVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# marovane_library(<target>): a static library of one layer, with the flags every layer shares.
function(marovane_library target)
    add_library(${target} STATIC)
    target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()
if(MAROVANE_FUZZ)
    # Every library gets libFuzzer's coverage instrumentation and the sanitizers; the fuzz
    # targets themselves link libFuzzer's main (marovane_fuzz_target in fuzz/).
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "MAROVANE_FUZZ needs clang: configure with "
                            "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# GCC 12 at -O3 reports buffer overflows inside the standard library's inlined vector and string
# code that cannot happen (its known false positives for these three checks). They stay on in
# every other build: the tests build at -O2 and with the sanitizers, where they are reliable.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<CONFIG:Release>:-Wno-stringop-overflow> $<$<CONFIG:Release>:-Wno-restrict>
                        $<$<CONFIG:Release>:-Wno-free-nonheap-object>)
endif()
