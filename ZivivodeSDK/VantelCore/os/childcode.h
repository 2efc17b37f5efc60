#pragma once

// Marks code that runs in a child between fork or clone and exec, which may share the launcher's
// memory and its threads' sanitizer state: no sanitizer instrumentation there (its bookkeeping
// would be the launcher's, and the stack a child's frames poison would stay poisoned).
#if defined(__clang__)
#define VANTEL_CHILD_CODE __attribute__((disable_sanitizer_instrumentation))
#else
#define VANTEL_CHILD_CODE __attribute__((no_sanitize("address", "thread")))
#endif

// Built with AddressSanitizer or ThreadSanitizer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VANTEL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VANTEL_SANITIZED 1
#endif
#endif
