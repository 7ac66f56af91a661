#pragma once
// The one export idiom of the geometry libraries: a routine declared with
// KV_EXPORT in its library's header is a C symbol visible outside the shared
// object; everything else is built with hidden visibility.
#define KV_EXPORT extern "C" __attribute__((visibility("default")))
