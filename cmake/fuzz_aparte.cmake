# What the stand-alone fuzz builds (tests/*/fuzz) share: C++20, clang's
# libFuzzer with AddressSanitizer and UBSan on every library, VR_ROOT, and
# the libraries the fuzz targets link, built only as they need them.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
get_filename_component(VR_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)

# vr_fuzz_bibliotecas(folder...): the src/ folders, each excluded from "all".
macro(vr_fuzz_bibliotecas)
  foreach(carpeta ${ARGN})
    add_subdirectory(${VR_ROOT}/src/${carpeta} ${carpeta} EXCLUDE_FROM_ALL)
  endforeach()
endmacro()

# vr_fuzz_objetivo(name libs...): a libFuzzer program from name.cpp.
function(vr_fuzz_objetivo nombre)
  add_executable(${nombre} ${nombre}.cpp)
  target_link_libraries(${nombre} PRIVATE ${ARGN})
  target_link_options(${nombre} PRIVATE -fsanitize=fuzzer)
endfunction()
