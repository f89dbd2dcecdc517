#pragma once
// VR_CON_ASAN: this build runs under AddressSanitizer. GCC says it by a
// macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define VR_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VR_CON_ASAN 1
#endif
#endif

// VR_OPCIONES_ASAN, once in a test program's main file: the sanitizer's
// defaults for its processes, the programs a test starts again (a network
// match's other computers) included; ASAN_OPTIONS still overrides each.
// A freed block stays poisoned until 16 MB more have been freed after it,
// not 256: a use after free comes within a few steps of the free in this
// program, and the smaller quarantine reuses memory already mapped, where the
// larger one had the windows' images fault in fresh pages at every step:
// about a quarter of a window suite's time. Eight frames of an allocation's
// stack, not thirty, still name where a block came from.
#ifdef VR_CON_ASAN
#define VR_OPCIONES_ASAN \
  extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=8"; }
#else
#define VR_OPCIONES_ASAN
#endif
