# TIVALUNE_FUZZ=ON builds the libFuzzer targets of tests/fuzz/ and instruments everything else for them.
# Only clang has libFuzzer, so such a build lives in a folder of its own (the preset "fuzz" uses build-fuzz/).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TIVALUNE_FUZZ needs clang++ (apt-get install clang-19 libclang-rt-19-dev); "
                        "this build uses ${CMAKE_CXX_COMPILER_ID}")
endif()

set(FUZZ_SANITIZERS address,undefined)
add_compile_options(-g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,${FUZZ_SANITIZERS}
                    -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS
                    # The warnings are held to GCC's standard, which the ordinary build and CI keep.
                    -Wno-error)
add_link_options(-fsanitize=${FUZZ_SANITIZERS})
