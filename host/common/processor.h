#pragma once

namespace kelvane {

/// The family of the processor that this program was built for.
#if defined(__arm__) || defined(__aarch64__)
inline constexpr const char* processorFamily = "ARM";
#elif defined(__i386__) || defined(__x86_64__)
inline constexpr const char* processorFamily = "x86";
#else
inline constexpr const char* processorFamily = "other";
#endif

}  // namespace kelvane
