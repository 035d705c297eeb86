# Project-wide compiler flags: warnings for our own code, optional sanitizers.
add_compile_options(-Wall -Wextra)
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
