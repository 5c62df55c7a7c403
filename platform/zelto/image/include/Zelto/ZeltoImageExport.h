#pragma once

// The image library builds with hidden symbols; its public API is marked here.
#if defined(_WIN32)
#if defined(ZELTOIMAGE_BUILDING)
#define ZELTOIMAGE_EXPORT __declspec(dllexport)
#else
#define ZELTOIMAGE_EXPORT __declspec(dllimport)
#endif
#else
#define ZELTOIMAGE_EXPORT __attribute__((visibility("default")))
#endif
