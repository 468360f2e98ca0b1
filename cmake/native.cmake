# Native build: the portable core under AddressSanitizer and UBSan.
option(QUORNIX_SANITIZE "Build the native core with ASan and UBSan" ON)
add_compile_options(-Wall -Wextra)
if(QUORNIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QUORNIX_FUZZ)
  # Coverage for libFuzzer in every library, not only in the targets' own files.
  add_compile_options(-fsanitize=fuzzer-no-link)
else()
  find_package(GTest REQUIRED)
endif()
