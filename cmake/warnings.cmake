# Flags that every target of ours shares.
add_library(marvolk_options INTERFACE)
target_compile_options(marvolk_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers
    # GCC 12 reports these falsely for std::string at -O3.
    -Wno-stringop-overflow -Wno-restrict -Wno-array-bounds
    -ffp-contract=off -fno-fast-math)
target_compile_definitions(marvolk_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)
if(MARVOLK_WERROR)
    target_compile_options(marvolk_options INTERFACE -Werror)
endif()
if(MARVOLK_SANITIZE)
    target_compile_options(marvolk_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(marvolk_options INTERFACE -fsanitize=address,undefined)
    target_compile_definitions(marvolk_options INTERFACE MARVOLK_SANITIZED=1)
endif()
