#pragma once

namespace test {

/// Whether the address sanitizer is built in. It records a stack for every allocation, which makes the heaviest tests
/// many times slower: those do fewer rounds of the same work there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

} // namespace test
