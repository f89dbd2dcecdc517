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
