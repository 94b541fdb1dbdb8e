# The WASI system, for cmake/wasm32-wasi.cmake: a program is one WebAssembly
# module, named .wasm, and there are no shared libraries.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
